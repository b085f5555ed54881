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
    if (!enable) _used = false;
}

void BonusBoxController::UseBox() {
    AdsController* ads = adsController.Get();
    if (!ads || _adRunning || _used) return;
    _used = true;
    _adRunning = true;
    const bool started =
        ads->LoadAd({.adSource = "BonusBox",
                     .onComplete = TiedTo(*this,
                                          [this] {
                                              _adRunning = false;
                                              std::erase_if(rewardItems,
                                                            [](const auto& item) { return item.Get() == nullptr; });
                                              if (rewardItems.empty()) return Close();
                                              Utils::GetRandomValue(rewardItems, GetRandom())->Award();
                                              Close();
                                          }),
                     .onFinished = TiedTo(*this, [this] { _adRunning = false; })});
    if (!started) _used = _adRunning = false;
}

}  // namespace quellmor
