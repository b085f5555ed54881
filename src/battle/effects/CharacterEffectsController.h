#pragma once

#include <map>
#include <string>

#include "battle/fighters/BaseCharacter.h"
#include "core/pools/AbstractPool.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

class EffectInfoComponent;
struct GameConfiguration;

/// Stores the buffs and debuffs triggered on its fighter in the fighter's stats, where the combat rules apply and
/// end them, and shows an icon over the fighter for each while it lasts. A fighter without one carries no effects.
class CharacterEffectsController final : public Component {
public:
    const GameConfiguration* gameConfiguration = nullptr;
    Handle<BaseCharacter> baseCharacter;
    Handle<SceneObjectPool> buffPool;
    Handle<SceneObjectPool> deBuffPool;
    /// Runs the icons' closing.
    Handle<GameAnimator> gameAnimator;

    void OnPositiveEffectTriggered(const CharacterEffect& effect);
    void OnNegativeEffectTriggered(const CharacterEffect& effect);
    void OnEffectTriggered(const CharacterEffect& effect, SceneObjectPool& pool);
    /// Gives a freshly shown icon the times and the picture of its effect.
    void OnUpdateEffectObjectInfo(EffectInfoComponent& info);
    /// By the type of the effect's first property; an empty name where the configuration has no icon for it.
    std::string GetEffectSpriteIcon(const CharacterEffect& effect);
    void OnPositiveEffectExpired(Object& icon);
    void OnNegativeEffectExpired(Object& icon);
    void OnAliveStatusChanged(AliveStatus status);

    void OnCreate() override;

private:
    void Close(Object& icon, SceneObjectPool& pool);

    /// Which effect each icon shows.
    std::map<const Object*, CharacterEffect> _effectObjectMap;
};

/// Gives a fighter its effects and their icons, in a row above its head.
void AddCharacterEffects(Object& fighter, BaseCharacter& character);

}  // namespace quellmor
