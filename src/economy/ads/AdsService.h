#pragma once

#include <memory>
#include <vector>

#include "battle/death/AdsController.h"
#include "core/util/Binding.h"
#include "platform/base/Handle.h"
#include "platform/base/Reflect.h"
#include "platform/engine/Routine.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

QUELLMOR_ENUM(AdStatus, Loading, Completed, FailedToLoad);

/// One attempt of one supplier. The supplier keeps it and writes to it from the outside service's callbacks;
/// the service reads it once a frame.
struct LoadAdResult {
    AdStatus status = AdStatus::Loading;
    /// Counts the outside service's words about this attempt (loaded, started, progress...): each one shows
    /// that it is still at work.
    int reports = 0;
    /// The advertisement is on the screen, and the player is watching it for as long as it lasts.
    bool showing = false;
};
using LoadAdResultPtr = std::shared_ptr<LoadAdResult>;

/// Wraps one outside advertising service. Only the active ones take part.
class AdsSupplier : public Component {
public:
    /// Set-up at game load.
    virtual void Init() {}
    /// Begins one advertisement.
    virtual LoadAdResultPtr LoadAd() {
        return std::make_shared<LoadAdResult>(LoadAdResult{AdStatus::FailedToLoad});
    }
};

/// The levels that an advertisement silences and gives back afterwards. The settings own the mixer's levels;
/// the app binds them.
class SoundMuting {
public:
    struct Levels {
        float effects = 0;
        float primaryFeature = 0;
        float music = 0;
    };

    virtual ~SoundMuting() = default;
    virtual Levels MuteSounds() = 0;
    virtual void UnMuteSounds(const Levels& levels) = 0;
};

/// The loading popup that covers the game while an advertisement is under way.
class LoadingAdController final : public PopupController {};

/// The game's one service of rewarded advertisements. It tries its suppliers in order until one completes; only
/// then does the request's onComplete run and "AdsCompleted" go out. onFinished runs after every accepted
/// request, whatever came of it. A skipped advertisement counts as completed; one that failed to show does not.
class RewardedAdsController final : public AdsController {
public:
    /// A supplier that has said nothing for this long has failed.
    static constexpr double SilenceLimitSeconds = 60;
    /// No advertisement lasts this long: a show that has not ended by then is lost, and the game goes on.
    static constexpr double ShowLimitSeconds = 300;

    Binding<SoundMuting> settingsController;
    /// In the order in which they are tried.
    std::vector<Handle<AdsSupplier>> adsSuppliers;
    Handle<LoadingAdController> loadingPopup;

    /// False, with nothing shown, while another request is under way.
    bool LoadAd(LoadAdRequest request) override;
    /// From the moment LoadAd accepts a request until its routine ends.
    bool Loading() const { return _running; }
    /// How the last request ended: Loading until one has.
    AdStatus LastStatus() const { return _lastStatus; }

    void OnGameLoaded();
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Run(LoadAdRequest request);

    bool _running = false;
    SoundMuting::Levels _levels;
    AdStatus _lastStatus = AdStatus::Loading;
};

}  // namespace quellmor
