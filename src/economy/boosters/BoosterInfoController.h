#pragma once

#include <array>
#include <vector>

#include "battle/death/AdsController.h"
#include "core/util/Binding.h"
#include "economy/boosters/BoosterComponent.h"
#include "platform/ui/controls/Control.h"
#include "presentation/popup/PopupController.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

class OfflineGameService;

/// The window that sells a booster's time. A gem-priced booster is free for an advertisement a few times a day and
/// costs gems after that; a gold-priced one always costs gold. A claim counts once: the window closes with it, and
/// a second tap, or a tap while an advertisement plays, is let go.
class BoosterInfoController final : public PopupController {
public:
    explicit BoosterInfoController(OfflineGameService& rules) : _rules(rules) {}

    enum ClaimButton { Ads, Gems, Gold };

    Binding<AdsController> adsController;
    Handle<Image> icon;
    Handle<LocalizedText> nameView;
    Handle<LocalizedText> description;
    Handle<Label> effectValue;
    Handle<Label> timeLeft;
    Handle<Label> limitValue;
    /// The row of the free claims, which only a gem-priced booster has.
    Handle<Object> limitRow;
    /// In the order of ClaimButton.
    std::array<Handle<Button>, 3> claimButtons;
    /// Every text that shows the price.
    std::vector<Handle<Label>> priceValues;
    /// The slot that the window is for; set it before opening.
    Handle<BoosterComponent> boosterComponent;
    /// A claim has been paid for or watched.
    Event<BoosterComponent&> onBoosterActivated;

    void Open() override;
    void Close() override;
    void OnFreeClaimClicked();
    void OnClaimClicked();
    void OnBoosterTimeChanged(float secondsLeft);

private:
    void ShowClaims(const BoosterComponent& slot) const;
    void Activate(BoosterComponent& slot, GameCurrency paidWith);
    float EffectOf(BoosterType type) const;

    OfflineGameService& _rules;
    ListenerId _timeListener = ListenerId::None;
    bool _watching = false;
};

}  // namespace quellmor
