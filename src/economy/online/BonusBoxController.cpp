/*
 * Offers a random reward for watching an advertisement. _used blocks a second start while one
 * runs, and _paid tells a finished advertisement that earned the reward from one that did not.
 */
#include "economy/online/BonusBoxController.h"

#include "core/util/RandomChoice.h"

namespace quellmor {

void BonusBoxController::Open() {
    const bool ads = adsController.Get() != nullptr;
    useButton->SetInteractable(ads);
    unavailableNote->Owner().SetActive(!ads);
    PopupController::Open();
}

void BonusBoxController::Enable(bool enable) {
    PopupController::Enable(enable);
    // Disabling the popup resets both flags, so the next opening starts afresh.
    if (!enable) _used = _paid = false;
}

void BonusBoxController::UseBox() {
    AdsController* ads = adsController.Get();
    if (!ads || _used) return;
    // Marked before the request, so that a Retry from within LoadAd is not undone.
    _used = true;
    useButton->SetInteractable(false);
    const bool started = ads->LoadAd({.adSource = "BonusBox",
                                      .onComplete = TiedTo(*this, &BonusBoxController::Award),
                                      .onFinished = TiedTo(*this, [this] {
                                          if (!_paid) Retry();
                                      })});
    if (!started) Retry();
}

void BonusBoxController::Award() {
    // Set first, so that the finish callback that follows does not reopen the box.
    _paid = true;
    // Entries whose object is gone are dropped before the draw, as the pick is used without a
    // check.
    std::erase_if(rewardItems, [](const auto& item) { return item.Get() == nullptr; });
    if (!rewardItems.empty()) Utils::GetRandomValue(rewardItems, GetRandom())->Award();
    Close();
}

// The box stays unopened after an advertisement that failed or was cancelled, so the player may try again.
void BonusBoxController::Retry() {
    _used = false;
    useButton->SetInteractable(true);
}

}  // namespace quellmor
