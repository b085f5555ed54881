/*
 * Runs the popup for buying several units of one shop item. Open fills it from the item, currency
 * and range that must be set beforehand. The slider holds the chosen count: moving it rewrites the
 * field and the price, while a typed number is brought into range and passed to the slider.
 * Purchase reads the count back from there.
 */
#include "economy/shop/BatchPurchaseController.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/util/Rounding.h"

namespace quellmor {

void BatchPurchaseController::Open() {
    itemIcon->SetPicture(storeItem.icon);
    if (localization) itemName->SetPlainText(localization->GetLocalized(storeItem.localizedNameKey));
    // Only the button of the chosen currency is shown.
    buttons[0]->Owner().SetActive(gameCurrency == GameCurrency::Gold);
    buttons[1]->Owner().SetActive(gameCurrency == GameCurrency::Gem);
    countSlider->SetValue(1);
    countSlider->maxValue = static_cast<float>(countRange.max);
    countSlider->minValue = static_cast<float>(countRange.min);
    // Sets the value once more now that both bounds are in place.
    countSlider->SetValue(countSlider->Value());
    ranges[0]->SetPlainText(fmt::format("{}", countRange.min));
    ranges[1]->SetPlainText(fmt::format("{}", countRange.max));
    countInputField->SetText(fmt::format("{}", Count()));
    UpdatePrices(1);
    PopupController::Open();
}

void BatchPurchaseController::UpdatePrices(int count) const {
    if (gameCurrency == GameCurrency::Gold)
        prices[0]->SetPlainText(
            fmt::format("{}", Utils::RoundToLong(storeItem.goldPrice * static_cast<float>(count))));
    if (gameCurrency == GameCurrency::Gem)
        prices[1]->SetPlainText(
            fmt::format("{}", Utils::RoundToLong(storeItem.gemPrice * static_cast<float>(count))));
}

void BatchPurchaseController::OnSliderValueChanged(float value) {
    // The cast drops the fraction, as Count does, so 3.7 shows and buys 3.
    const int count = static_cast<int>(value);
    countInputField->SetText(fmt::format("{}", count));
    UpdatePrices(count);
}

void BatchPurchaseController::OnCountFieldValueChanged(const std::string& text) {
    int count = 0;
    // A number too large for int also fails here and is ignored, as is text with anything after
    // the digits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // An empty field, being typed into, leaves the slider where it is; the field takes digits only.
    if (error != std::errc{} || end != text.data() + text.size()) return;
    // With a range of 1 to 10, typing 25 rewrites the field as 10 and sets the slider to 10.
    if (count > countRange.max || count < countRange.min) {
        count = std::clamp(count, countRange.min, countRange.max);
        countInputField->SetText(fmt::format("{}", count));
    }
    countSlider->SetValue(static_cast<float>(count));
}

void BatchPurchaseController::Purchase() {
    // Emptying purchaseAction before the call means a second tap finds nothing to run and only
    // closes the popup.
    if (auto action = std::exchange(purchaseAction, nullptr)) action(Count());
    Close();
}

}  // namespace quellmor
