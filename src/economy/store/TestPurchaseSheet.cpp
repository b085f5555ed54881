/*
 * Shows a sheet for each purchase that the store announces and sends the player's answer back. Pay
 * and Cancel answer at once, while Decline first swaps the buttons for a notice and leaves the
 * answer to a timed routine. Answer does nothing unless the sheet is shown.
 */
#include "economy/store/TestPurchaseSheet.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "platform/engine/Object.h"
#include "presentation/text/LManager.h"

namespace quellmor {

void TestPurchaseSheet::OnCreate() {
    _store.onShow.Add(*this, &TestPurchaseSheet::Show);
    LManager::Instance(*this).onLanguageChanged.Add(*this, &TestPurchaseSheet::OnLanguageChanged);
    // The event reports later changes only, so the store is told the current language here.
    OnLanguageChanged(_rules.localization.language);
}

void TestPurchaseSheet::OnLanguageChanged(Language language) {
    _store.SetLanguage(Utils::Lowercase(NameOf(language)));
}

// The sheet names the product as the shop does, and shows its picture; the store knows only its id.
void TestPurchaseSheet::Show(const StoreProduct& product) {
    const CatalogItemCollection& shop = _rules.gameConfiguration.catalogItemCollection;
    const auto mapping = std::ranges::find(shop.googlePlayProductIdMapping, product.id, &StoreIdEntry::storeId);
    const GameStoreItem* item =
        mapping == shop.googlePlayProductIdMapping.end() ? nullptr : shop.TryGetStoreItem(mapping->catalogItemId);
    // Without a mapping or a shop item, the store's id stands in for the name.
    nameView->SetPlainText(item ? _rules.localization.GetLocalized(item->localizedNameKey) : product.id);
    icon->SetPicture(item ? item->icon : "icons/offer");
    priceView->SetPlainText(product.localizedPriceString);
    // A routine left over from an earlier decline would otherwise answer this purchase.
    StopRoutine(_declining);
    buttons->SetActive(true);
    declinedView->SetActive(false);
    ShowSheet();
}

void TestPurchaseSheet::Decline() {
    // Hidden buttons mean that the notice is already running, so a second tap must not start
    // another routine.
    if (!Shown() || !buttons->Active()) return;
    buttons->SetActive(false);
    declinedView->SetActive(true);
    _declining = StartRoutine(CloseDeclined());
}

// The store's line is read in real time, whatever the game's speed.
Routine TestPurchaseSheet::CloseDeclined() {
    co_await RealSeconds(DeclinedSeconds);
    Answer(SandboxPurchaseAnswer::Decline);
}

void TestPurchaseSheet::Answer(SandboxPurchaseAnswer answer) {
    if (!Shown()) return;
    // Hidden before the store hears the answer, so a purchase it might show in response would not
    // be hidden again.
    HideSheet();
    _store.Answer(answer);
}

}  // namespace quellmor
