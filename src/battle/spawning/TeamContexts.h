#pragma once

#include <vector>

#include "battle/spawning/FighterTemplate.h"
#include "battle/stage/SequenceComponent.h"
#include "platform/engine/Scene.h"

namespace quellmor {

class AudioController;

/// One side of the battle.
class TeamContext : public Component {
public:
    virtual std::vector<Handle<BaseCharacter>> Members() const { return {}; }
    virtual void DestroyMembers() {}
};

/// The hero's side, which keeps the hero's stats in step with the player's progress.
class PlayerContext final : public TeamContext {
public:
    /// None until the first hero is made.
    Handle<PlayerAI> playerAI;

    static PlayerContext* Instance(Scene& scene) { return scene.Find<PlayerContext>(); }

    std::vector<Handle<BaseCharacter>> Members() const override { return {playerAI}; }
    /// Only a living hero: a fallen one is left to its death.
    void DestroyMembers() override;

    void OnLevelUp();
    void UpdateStatsIgnoreHealth();
    void OnPlayerClick(const Object& tapped) const;

    void OnCreate() override;

private:
    void Refresh(bool keepHealthLost) const;
};

/// The monsters of a wave, or the boss.
class EnemyContext final : public TeamContext {
public:
    std::vector<Handle<BaseCharacter>> enemies;

    std::vector<Handle<BaseCharacter>> Members() const override { return enemies; }
    void DestroyMembers() override;
    bool HasLivingMember() const;
};

/// Makes the hero.
class PlayerController final : public Component {
public:
    Handle<AudioController> audioController;
    Handle<PlayerContext> playerContext;
    FighterTemplate heroTemplate;
    Handle<Object> spawnPoint;
    Handle<Object> field;
    /// Raised for every new hero.
    Event<PlayerContext&> onPlayerCreated;

    /// Leaves an earlier hero where it is.
    void SpawnCharacter();
    void EquipEquipments() const;

    void OnCreate() override;
};

/// Spawns one monster at each point, unless the wave in the field still has a living member.
class SpawnEnemiesStep final : public SequenceComponentStep {
public:
    Handle<AudioController> audioController;
    std::vector<Handle<Object>> spawnPoints;
    /// Each equally likely.
    std::vector<FighterTemplate>* enemyWeights = nullptr;
    Handle<EnemyContext> enemyContext;
    Handle<Object> field;
    std::function<void(CharacterStats&)> statsProvider;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;

private:
    void Spawn();
};

/// Tells each side whom to fight.
class AttackController final : public Component {
public:
    Handle<PlayerContext> playerContext;
    Handle<EnemyContext> bossContext;
    Handle<EnemyContext> enemyContext;

    void PlayerAttackMonsters() const { HandTo(*enemyContext); }
    void MonstersAttackPlayer() const { Target(*enemyContext); }
    void PlayerAttackBoss() const { HandTo(*bossContext); }
    void BossAttackPlayer() const;

private:
    void HandTo(const EnemyContext& side) const;
    void Target(const EnemyContext& side) const;
};

/// Gives every action of the fighter the sounds.
void GiveAudio(BaseCharacter& fighter, const Handle<AudioController>& audio);

}  // namespace quellmor
