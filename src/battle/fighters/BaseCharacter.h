#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "battle/fighters/CharacterState.h"
#include "core/items/ItemLook.h"
#include "core/state/HeroState.h"
#include "core/stats/CharacterStats.h"
#include "platform/engine/Object.h"
#include "platform/world/ParticleEffect.h"

namespace quellmor {

class AnimationManager;
class AttackActionRunner;
class AutoSkillAction;
class CharacterBody;
class EnergyController;
class MonsterBody;
struct InventoryCollection;

using AnimationEventHandler = std::function<void(std::string_view)>;

/// One fighter of the battle: the hero, a monster or a boss. It owns the stat block, which the combat rules change
/// in place, and tells the rest of the game about health, death and effects. What it does in each step is its
/// action runner's business; how it looks is its body's.
class BaseCharacter : public Component {
public:
    Handle<AttackActionRunner> actionRunner;
    Handle<EnergyController> energyController;
    /// The player's switches; a monster has none.
    PlayerGameSettings* autoBattleSettings = nullptr;
    /// The layered figure of the hero and the bosses; none on a monster.
    Handle<CharacterBody> character4D;
    Handle<AnimationManager> animationManager;
    CharacterDirection direction = CharacterDirection::Right;
    CharacterStats stats;
    /// Counts the times the whole block was replaced, so that whoever lent it something knows whether to take it
    /// back.
    int statsVersion = 0;
    /// Shown at the side it faces: left, then right.
    std::vector<Handle<ParticleEffect>> slashes;
    /// Copied onto the defender at each blow that lands.
    std::string hitEffect;
    /// Where blows and projectiles strike it: facing left, then facing right.
    std::vector<Handle<Object>> hitPoints;
    /// Where floating texts about it appear.
    Handle<Object> notificationPosition;

    Event<AliveStatus> onAliveStatusChanged;
    Event<float> onHealthChanged;
    Event<const CharacterEffect&> onPositiveEffectTriggered;
    Event<const CharacterEffect&> onNegativeEffectTriggered;
    Event<> onDestroy;

    /// Faces the configured side once the body has been built.
    void OnEnable() override { SetDirection(direction); }
    void OnDestroy() override;

    virtual void SetDirection(CharacterDirection facing);
    /// Faces the point: right when it lies further right, otherwise left.
    void SetDirection(Vec2 lookAt);
    virtual void Hit();
    virtual void SetState(CharacterState state);
    /// The basic attack's animation; the blow itself comes with its clip events.
    virtual void Attack();
    virtual void Die();
    virtual void AddAnimationEventHandler(const Tracked& owner, AnimationEventHandler handler);
    virtual void RemoveAnimationEventHandler(const Tracked& owner);

    void ReplaceStats(CharacterStats fresh) {
        stats = std::move(fresh);
        ++statsVersion;
    }

    Object& GetHitPoint() const;
    ParticleEffect& GetSlash() const;
    Vec2 Position() const { return Owner().WorldPosition(); }
    bool IsDead() const { return stats.status == AliveStatus::Dead; }
};

/// Of a pair kept one for each facing: 0 facing left and 1 facing right. Another facing throws a logic error
/// with the message, in which "{}" stands for the facing's name.
std::size_t SideIndex(CharacterDirection facing, std::string_view message);

/// A monster or a boss. Its targets are handed to it by the stage.
class EnemyAI : public BaseCharacter {};

/// A monster drawn with the monster kit.
class MonsterAI final : public EnemyAI {
public:
    Handle<MonsterBody> monster;

    /// Aims blows, texts and the bar at the points of the monster's own figure.
    void OnEnable() override;
    void SetDirection(CharacterDirection facing) override;
    void Hit() override;
    void SetState(CharacterState state) override;
    void Attack() override;
    void Die() override;
    void AddAnimationEventHandler(const Tracked& owner, AnimationEventHandler handler) override;
    void RemoveAnimationEventHandler(const Tracked& owner) override;
};

/// The hero, who picks the nearest enemy and can be told another by a tap.
class PlayerAI final : public BaseCharacter {
public:
    InventoryCollection* inventoryCollection = nullptr;
    /// The mark shown on the chosen enemy.
    ObjectTemplate targetLockEffect;
    std::vector<Handle<BaseCharacter>> enemies;
    Handle<AutoSkillAction> autoSkillAction;
    /// Where the soul companion floats, around the hero.
    std::vector<Vec2> soulDeltaPositions;

    /// A copy of the list; the nearest becomes the target.
    void OnEnemySpawned(const std::vector<Handle<BaseCharacter>>& spawned);
    void OnEnemySpawned(std::vector<Handle<BaseCharacter>> spawned, bool selectTarget);
    void TrySelectTarget();
    void SelectEnemy(BaseCharacter& enemy);
    void DeSelectCurrentTarget();
    void MarkLocked(BaseCharacter& enemy);
    void OnEnemyAliveStatusChanged(AliveStatus status);
    void OnClick(const Object& tapped);

    void OnDestroy() override;

private:
    void ForgetCurrentTarget();

    std::map<const Object*, Handle<Object>> _lockEffects;
};

}  // namespace quellmor
