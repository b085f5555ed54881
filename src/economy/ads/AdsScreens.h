#pragma once

#include "core/config/GameConfiguration.h"
#include "economy/ads/AdsService.h"
#include "platform/ads/PortalAds.h"
#include "platform/ads/RewardedVideoAds.h"
#include "presentation/views/PlatformBuildSupport.h"

namespace quellmor {

class SandboxAds;

/// The outside advertising services, one for each supplier. They outlive the scene.
struct AdsServices {
    RewardedVideoAds& video;
    CrazyGamesAds& crazyGames;
    GamePixAds& gamePix;
    GameDistributionPortal& gameDistribution;
    GameMonetizePortal& gameMonetize;
};

/// Adds the advertisement service with its loading popup and a supplier of each kind, of which only the
/// platform's own is active.
RewardedAdsController& AddAds(Object& parent, const GameConfiguration& configuration, const AdsServices& services,
                              Platform platform);

/// Adds the card that the stand-in services show in place of an advertisement.
void AddTestAdCard(Object& parent, SandboxAds& sandbox);

}  // namespace quellmor
