#pragma once

#include <array>
#include <functional>

#include "core/shop/CatalogItemCollection.h"
#include "core/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

/// The popup that lets the player choose how many units of a shop item to buy at once.
class BatchPurchaseController final : public PopupController {
public:
    struct Range {
        int min = 1;
        int max = 1;
    };

    GameStoreItem storeItem;
    GameCurrency gameCurrency = GameCurrency::Gold;
    Range countRange;
    /// Buys the chosen count. It runs once for each opening, however often the buttons are tapped.
    std::function<void(int)> purchaseAction;

    /// Gold first.
    std::array<Handle<Button>, 2> buttons;
    Handle<Slider> countSlider;
    Handle<TextInput> countInputField;
    std::array<Handle<Label>, 2> prices;
    /// The minimum's text, then the maximum's.
    std::array<Handle<Label>, 2> ranges;
    Handle<Image> itemIcon;
    Handle<Label> itemName;
    const Localization* localization = nullptr;

    void Open() override;
    void UpdatePrices(int count) const;
    void OnSliderValueChanged(float value);
    void OnCountFieldValueChanged(const std::string& text);
    void OnGoldPurchase() { Purchase(); }
    void OnGemPurchase() { Purchase(); }

    int Count() const { return static_cast<int>(countSlider->Value()); }

private:
    void Purchase();
};

}  // namespace quellmor
