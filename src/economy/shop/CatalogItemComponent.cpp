/*
 * Fills a shop card from one store item. SetItem stores the item and then sets the picture, texts,
 * purchase buttons, benefit panel and limit rows, hiding the parts the item has no use for.
 * ShowDescription and UpdatePurchaseLimit read the stored item, so the latter can refresh a
 * counter later without a full redraw.
 */
#include "economy/shop/CatalogItemComponent.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/ui/text/RichText.h"

namespace quellmor {
namespace {

// Every currency but gold gets the gem limit; UpdatePurchaseLimit turns the other currencies away
// before asking.
int LimitOf(const GameStoreItem& item, GameCurrency currency) {
    return currency == GameCurrency::Gold ? item.goldPurchaseLimit : item.gemPurchaseLimit;
}

}  // namespace

void CatalogItemComponent::SetItem(GameStoreItem item) {
    // Stored first, because the helpers called below read _item and not the argument.
    _item = std::move(item);
    icon->SetPicture(_item.icon);
    nameView->SetPlainText(localization.GetLocalized(_item.localizedNameKey));
    ShowDescription();

    // A button is shown only for a way of paying the item offers: a price or ad limit of zero
    // hides it.
    buttons[Ads]->Owner().SetActive(_item.adsLimit > 0);
    buttons[Gold]->Owner().SetActive(_item.goldPrice > 0);
    buttons[Gem]->Owner().SetActive(_item.gemPrice > 0);
    buttons[RealMoney]->Owner().SetActive(_item.currencyPrice > 0);
    goldPrice->SetPlainText(fmt::format("{}", _item.goldPrice));
    gemPrice->SetPlainText(fmt::format("{}", _item.gemPrice));
    currencyPrice->SetPlainText(fmt::format("{} {}", _item.currency, _item.currencyPrice));

    const bool benefit = !_item.benefitLocalizedKey.empty();
    benefitPanel->SetActive(benefit);
    if (benefit) benefitValue->SetPlainText(localization.GetLocalized(_item.benefitLocalizedKey));

    // A limit of zero hides its row, and its counter is then left unwritten.
    limitContainers[GoldLimit]->SetActive(_item.goldPurchaseLimit > 0);
    limitContainers[GemLimit]->SetActive(_item.gemPurchaseLimit > 0);
    if (_item.goldPurchaseLimit > 0) UpdatePurchaseLimit(GetGoldCurrentLimit(), GameCurrency::Gold);
    if (_item.gemPurchaseLimit > 0) UpdatePurchaseLimit(GetGemCurrentLimit(), GameCurrency::Gem);
}

void CatalogItemComponent::UpdatePurchaseLimit(int current, GameCurrency currency) const {
    // Only gold and gems have a limit row, so other currencies are ignored. A current value of 3
    // with a limit of 10 is written as 3/10.
    if (currency != GameCurrency::Gold && currency != GameCurrency::Gem) return;
    const Handle<Label>& value = limitValues[currency == GameCurrency::Gold ? GoldLimit : GemLimit];
    value->SetPlainText(fmt::format("{}/{}", current, LimitOf(_item, currency)));
}

void CatalogItemComponent::ShowDescription() const {
    if (!_item.localizedDescriptionKey.empty()) {
        descriptionView->SetPlainText(localization.GetLocalized(_item.localizedDescriptionKey));
        return;
    }
    // Without a description of its own, the card lists what one unit grants.
    std::string markup;
    for (const GrantItem& grant : _item.grantItems) {
        // Grants of other types add no line to the list.
        if (grant.type == GrantItemType::Item) {
            if (grant.itemId.empty()) {
                Log::Warning("Grant item id can not be empty for store item {}", _item.id);
                continue;
            }
            const Items templates = gameInventoryCollection.FindById(grant.itemId);
            // An unknown id is logged and skipped, which also keeps front() from being called on
            // an empty result.
            if (templates.empty()) {
                Log::Warning("Inventory item with id {} not found", grant.itemId);
                continue;
            }
            // The break goes before each entry but the first, so skipped grants leave no blank
            // lines.
            if (!markup.empty()) markup += "<br>";
            // The name is escaped because the finished text is set as markup, where a character
            // such as < in a name could be read as a tag.
            markup += RichText::Escape(
                fmt::format("{} x{}", localization.GetLocalized(templates.front()->localizedNameKey), grant.value));
        }
        descriptionView->SetText(markup);
    }
}

}  // namespace quellmor
