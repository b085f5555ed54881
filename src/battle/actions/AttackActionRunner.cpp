/*
 * Drives one fighter's actions from the fixed step. Each step gets a new context, which the chosen
 * action uses to ask for distance and attack interval. An action keeps the fighter across steps
 * until it reports completion.
 */
#include "battle/actions/AttackActionRunner.h"

#include <cmath>

#include "core/rules/OfflineGameService.h"
#include "core/util/Rounding.h"

namespace quellmor {

float CharacterActionContext::TargetDistance() {
    // Measured once per context, so later movement in the same step isn't seen. Without a target
    // it is 0, which passes a range check, so callers must test the target too.
    if (!_distance) _distance = _target ? (_target->Position() - _fighter.Position()).Length() : 0.0f;
    return *_distance;
}

Vec2 CharacterActionContext::DistanceNormalized() {
    return _target ? (_target->Position() - _fighter.Position()).Normalized() : Vec2{};
}

float CharacterActionContext::AttackSpeed() const {
    const CharacterStats& stats = _fighter.stats;
    // A time between blows, so the multiplier shortens it: 1.5 with 0.2 gives 1.2 before rounding.
    return std::max(FastestAttack,
                    Utils::Round(stats.attackSpeed - stats.attackSpeed * stats.attackSpeedMultiplier));
}

void AttackActionRunner::OnFixedUpdate() {
    if (!OfflineGameService::IsAlive(baseCharacter.Get())) return;
    CharacterActionContext context(*baseCharacter, targetCharacter.Get());
    if (!activeAction) {
        // List order is priority: the first willing action wins.
        for (const Handle<CharacterAction>& action : actions) {
            if (action && action->Enabled() && action->ShouldPlay(context)) {
                activeAction = action;
                break;
            }
        }
        if (!activeAction) return;
    }
    const Handle<CharacterAction> playing = activeAction;
    playing->PlayFrame(context);
    // The action may have handed the fighter to another one meanwhile.
    if (playing == activeAction && playing->IsCompleted(context)) activeAction = {};
}

}  // namespace quellmor
