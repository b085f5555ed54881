/*
 * Shows the hero's energy as a bar with a caption and rewards kills with energy. CharacterSpawned
 * ties it to each new hero, whose events then drive the drawing. A kill does not draw by itself:
 * it only adds energy through the hero's controller.
 */
#include "battle/hud/PlayerEnergyController.h"

#include <cmath>

#include <fmt/core.h>

#include "battle/skills/EnergyController.h"
#include "core/config/GameConfiguration.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/audio/AudioController.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {
namespace {

constexpr float FadedFill = 0.5f;

}  // namespace

// A new hero brings its own energy, which is usually none.
void PlayerEnergyController::CharacterSpawned(PlayerContext& heroSide) {
    playerContext = heroSide;
    PlayerAI& hero = *heroSide.playerAI;
    Show(hero.stats.energy);
    hero.onAliveStatusChanged.Add(*this, &PlayerEnergyController::OnAliveStatusChanged);
    EnergyController& energy = *hero.energyController;
    energy.onEnergyChanged.Add(*this, &PlayerEnergyController::PlayEnergyUpdated);
    energy.onEnergyConsumeFailed.Add(*this, &PlayerEnergyController::PlayWarn);
}

void PlayerEnergyController::OnKillResult(const KillResult&) {
    // A kill may be reported before the first hero has come or after the hero fell; then nothing
    // is added.
    PlayerAI* hero = playerContext ? playerContext->playerAI.Get() : nullptr;
    if (OfflineGameService::IsAlive(hero))
        hero->energyController->AddEnergy(gameConfiguration->restoreEnergyPerKill);
}

void PlayerEnergyController::OnAliveStatusChanged(AliveStatus status) {
    if (status == AliveStatus::Dead) Show(0);
}

void PlayerEnergyController::PlayEnergyUpdated(float energy) {
    // The colour may be read in the middle of an earlier fade, so its alpha is set to 1; otherwise
    // the bar would come to rest dimmed.
    const Color resting = fillAmount->color.WithAlpha(1);
    Play(GameAnimation::Sequence()
             ->Color(fillAmount, resting.WithAlpha(FadedFill), Utils::QuickMotion)
             ->Execute(*this, [this, energy] { Show(energy); })
             ->Color(fillAmount, resting, Utils::QuickMotion));
}

void PlayerEnergyController::PlayWarn() {
    Play(GameAnimation::Sequence()
             ->Color(fillWarn, fillWarn->color.WithAlpha(1), Utils::QuickMotion)
             ->Color(fillWarn, fillWarn->color.WithAlpha(0), Utils::QuickMotion));
    // Without an audio controller in the scene the flash still plays.
    if (AudioController* audio = GetScene().Find<AudioController>()) audio->PlayOneShot("EnergyEmpty");
}

void PlayerEnergyController::Show(float energy) const {
    // An energy of 72.6 fills 0.726 of the bar and reads "72 / 100"; rounding down never shows a
    // point that is not yet there.
    fillAmount->fillAmount = energy / MaxEnergyLimit;
    if (caption)
        caption->SetText(
            fmt::format("{} / {}", static_cast<int>(std::floor(energy)), static_cast<int>(MaxEnergyLimit)));
}

}  // namespace quellmor
