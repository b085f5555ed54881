/*
 * Declares one AdsSupplier for each advertisement backend, so that callers can request an
 * advertisement through LoadAd whichever service plays it. Each supplier borrows its service by
 * reference, so the service must outlive it, and keeps a LoadAdResultPtr as a member. Some
 * suppliers also override a start-up hook, Init or OnCreate, in addition to LoadAd.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/config/GameConfiguration.h"
#include "economy/ads/AdsService.h"
#include "platform/ads/PortalAds.h"
#include "platform/ads/RewardedVideoAds.h"

namespace quellmor {

/// The mobile rewarded-video service.
class VideoAdsSupplier final : public AdsSupplier {
public:
    VideoAdsSupplier(RewardedVideoAds& service, const GameConfiguration& gameConfiguration)
        : gameConfiguration(gameConfiguration), _service(service) {}

    // Held by reference, not copied, so the configuration must live as long as the supplier.
    const GameConfiguration& gameConfiguration;
    std::string iOsGameId;
    std::string androidGameId;
    // Picks the placement: false gives the Android one.
    bool onIPhone = false;

    void Init() override;
    LoadAdResultPtr LoadAd() override;

private:
    // Chosen anew on each call, so a change of onIPhone counts from the next call. The result
    // refers to a member and must not outlive the supplier.
    const std::string& Placement() const { return onIPhone ? _iOsAdUnitId : _androidAdUnitId; }
    void OnAdLoaded(const std::string& placement);
    void Fail(std::string_view callback, const std::string& error, const std::string& message);
    void OnShowComplete(const std::string& placement, AdShowResult result);

    RewardedVideoAds& _service;
    std::string _gameId;
    LoadAdResultPtr _loadAdResult;
    const std::string _androidAdUnitId = "Rewarded_Android";
    const std::string _iOsAdUnitId = "Rewarded_iOS";
};

class CrazyGamesAdsSupplier final : public AdsSupplier {
public:
    explicit CrazyGamesAdsSupplier(CrazyGamesAds& portal) : _portal(portal) {}

    LoadAdResultPtr LoadAd() override;

private:
    CrazyGamesAds& _portal;
    LoadAdResultPtr _loadAdResult;
};

class GamePixAdSupplier final : public AdsSupplier {
public:
    explicit GamePixAdSupplier(GamePixAds& portal) : _portal(portal) {}

    LoadAdResultPtr LoadAd() override;

private:
    GamePixAds& _portal;
    LoadAdResultPtr _loadAdResult;
};

class GameDistributionAdSupplier final : public AdsSupplier {
public:
    explicit GameDistributionAdSupplier(GameDistributionPortal& portal) : _portal(portal) {}

    LoadAdResultPtr LoadAd() override;
    void OnCreate() override;

private:
    GameDistributionPortal& _portal;
    LoadAdResultPtr _loadAdResult;
};

/// The portal allows one advertisement in every adsInterval, counted from the last completed one.
class GameMonetizeAdSupplier final : public AdsSupplier {
public:
    // The 30 seconds are part of the text, so a change of adsInterval has to be repeated here.
    static constexpr const char* IntervalError = "Ads can be loaded once per 30 seconds. Please try again later";

    explicit GameMonetizeAdSupplier(GameMonetizePortal& portal) : _portal(portal) {}

    /// In milliseconds.
    std::int64_t adsInterval = 30000;

    LoadAdResultPtr LoadAd() override;
    void OnCreate() override;

private:
    void OnPauseGame();
    void OnResumeGame();

    GameMonetizePortal& _portal;
    LoadAdResultPtr _loadAdResult;
    std::int64_t _lastLoadTime = 0;
};

}  // namespace quellmor
