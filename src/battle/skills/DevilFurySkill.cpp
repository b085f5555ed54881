#include "battle/skills/DevilFurySkill.h"

#include "battle/actions/AttackActionRunner.h"
#include "battle/actions/AutoAttackAction.h"
#include "battle/fighters/AnimationManager.h"
#include "platform/engine/Engine.h"
#include "presentation/figures/CharacterBody.h"

namespace quellmor {
namespace {

/// Frames of the roar before the taunt shows, and before the rage takes hold; they match the clip.
constexpr int RoarFrames = 13;
constexpr int RageFrames = 17;

}  // namespace

bool DevilFurySkill::ShouldPlay(CharacterActionContext& context) {
    return IsAlive() && HasEnergy() && HasAliveTarget() && context.TargetDistance() <= player->stats.attackRadius;
}

void DevilFurySkill::OnEnable() {
    if (isMine) {
        duration = GetAbilityValue();
        onEnabled.Raise(duration);
    }
    if (AnimationManager* body = Body()) body->DevilFury();
    SetExpression("Angry");
    PlaySound("DevilFury");
    StartRoutine(Play());
}

Routine DevilFurySkill::Play() {
    for (int frame = 0; frame < RoarFrames; ++frame) co_await NextFrame;
    for (const Handle<ParticleEffect>& taunt : tauntEffects) {
        if (taunt) taunt->Owner().SetActive(true);
    }
    if (isMine) attackActionRunner->activeAction = autoAttackAction;
    for (int frame = 0; frame < RageFrames; ++frame) co_await NextFrame;
    activeEffect->Owner().SetActive(true);
    if (isMine) Lend();
    SetExpression("Default");
    // Real seconds, whatever the game's speed. A block that is replaced meanwhile gets the rage too.
    const Time& time = GetEngine().time;
    const double end = time.real + duration;
    while (time.real + Time::Tolerance < end) {
        co_await NextFrame;
        if (_lentTo && player && player->statsVersion != *_lentTo) Lend();
    }
    activeEffect->Owner().SetActive(false);
    if (isMine) {
        TakeBack();
        Finish();
    }
    Owner().SetActive(false);
}

void DevilFurySkill::SetExpression(std::string_view expression) const {
    if (IsAlive() && player->character4D) player->character4D->SetExpression(expression);
}

void DevilFurySkill::Lend() {
    CharacterStats& stats = player->stats;
    stats.attackSpeedMultiplier += attackSpeedMultiplier;
    stats.movementSpeedMultiplier += movementSpeedMultiplier;
    _lentTo = player->statsVersion;
}

// A multiplier that has fallen below the rage's share meanwhile is left as it is rather than sent below zero.
void DevilFurySkill::TakeBack() {
    if (player && _lentTo == player->statsVersion) {
        CharacterStats& stats = player->stats;
        if (stats.attackSpeedMultiplier >= attackSpeedMultiplier)
            stats.attackSpeedMultiplier -= attackSpeedMultiplier;
        if (stats.movementSpeedMultiplier >= movementSpeedMultiplier)
            stats.movementSpeedMultiplier -= movementSpeedMultiplier;
    }
    _lentTo.reset();
}

}  // namespace quellmor
