/*
 * Plays a single stab as a timed routine, from the jab through the slash to the burst, and then
 * deactivates its object. Where isMine is set, enabling also picks the hit point and announces it,
 * and the routine deals the damage and reports the end; elsewhere only the show is played, at the
 * point given beforehand.
 */
#include "battle/skills/DeathStrikeSkill.h"

#include "battle/fighters/AnimationManager.h"

namespace quellmor {
namespace {

/// The lunge, and then the blade going in.
constexpr double Lunge = 0.23352;
// Together with the lunge, the hit lands 0.30024 game seconds after the start.
constexpr double Stab = 0.06672;

}  // namespace

bool DeathStrikeSkill::ShouldPlay(CharacterActionContext& context) {
    return IsAlive() && HasEnergy() && HasAliveTarget() && IsInSkillRange(context);
}

void DeathStrikeSkill::OnEnable() {
    if (isMine) {
        const BaseCharacter* target = RunnerTarget();
        const bool facingLeft = player->direction == CharacterDirection::Left;
        // Fixed at launch: the burst stays here even if the target moves, while the damage looks
        // the target up again on landing.
        hitPosition =
            target ? target->GetHitPoint().WorldPosition() : hitPositions.at(facingLeft ? 0 : 1)->WorldPosition();
        onEnabled.Raise(hitPosition);
    }
    StartRoutine(Play());
}

Routine DeathStrikeSkill::Play() {
    if (AnimationManager* body = Body()) {
        body->SetState(CharacterState::Ready);
        body->Jab();
    }
    PlaySound("DeathStrike");
    co_await GameSeconds(Lunge);
    Slash();
    co_await GameSeconds(Stab);
    Burst(hitEffect, hitPosition);
    if (isMine) {
        SingleHit(GetAbilityValue(), RunnerTarget());
        Finish();
    }
    // Looked up again, since the body may have gone during the waits.
    if (AnimationManager* body = Body()) body->SetState(CharacterState::Idle);
    Owner().SetActive(false);
}

void DeathStrikeSkill::Slash() const {
    const std::size_t side = SideIndex(player->direction, "Slash effect not specified");
    if (side >= slashEffects.size() || side >= slashEffectOffsetPosition.size())
        throw std::logic_error("Slash effect not specified");
    Object& slash = Field().Spawn(slashEffects[side]);
    slash.SetWorldPosition(Owner().WorldPosition() + slashEffectOffsetPosition[side]);
}

}  // namespace quellmor
