#pragma once

#include "battle/combat/HitResult.h"
#include "battle/spawning/TeamContexts.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

struct GameConfiguration;

/// The hero's energy bar. It refills the hero by a fixed amount at every kill while the hero lives, and flashes
/// when a skill cannot be paid.
class PlayerEnergyController final : public GameAnimator {
public:
    static constexpr float MaxEnergyLimit = 100;

    Handle<Image> fillAmount;
    Handle<Image> fillWarn;
    /// Such as "72 / 100".
    Handle<Label> caption;
    const GameConfiguration* gameConfiguration = nullptr;
    Handle<PlayerContext> playerContext;

    void CharacterSpawned(PlayerContext& heroSide);
    void OnKillResult(const KillResult& killResult);
    void OnAliveStatusChanged(AliveStatus status);
    void PlayEnergyUpdated(float energy);
    void PlayWarn();

    void OnEnable() override { Show(0); }

private:
    void Show(float energy) const;
};

}  // namespace quellmor
