/*
 * Sells the shop's items and keeps its cards in step with the game state. A tap on a gold or gem
 * button either buys one unit at once or hands a callback to the batch popup, and both ways end in
 * Purchase, which checks the limit, takes the currency and counts each unit before it raises
 * events and saves. Purchases paid for elsewhere, by an advert or the store, enter at
 * ItemPurchased instead. Cards are found by item id through _catalogItems, which BindComponents
 * fills, so it has to run after the cards are made and before the window first opens.
 */
#include "economy/shop/ShopController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"
#include "platform/base/Log.h"

namespace quellmor {
namespace {

// Zero means unlimited to the callers, so a currency without a daily limit gets zero too.
int LimitOf(const GameStoreItem& item, GameCurrency currency) {
    if (currency == GameCurrency::Gold) return item.goldPurchaseLimit;
    if (currency == GameCurrency::Gem) return item.gemPurchaseLimit;
    return 0;
}

// Every currency but gold gets the gem price, so a caller must rule out other currencies first, as
// GetMaxAvailableItemsCountForPurchase does.
float PriceOf(const GameStoreItem& item, GameCurrency currency) {
    return currency == GameCurrency::Gold ? item.goldPrice : item.gemPrice;
}

}  // namespace

ShopController::ShopController(OfflineGameService& service)
    : gameService(service), itemCollection(service.gameConfiguration.catalogItemCollection) {}

void ShopController::OnCreate() {
    PopupController::OnCreate();
    // Re-arms TakeTap. Without this the first accepted tap would block all later ones.
    GetScene().onSettle.Add(*this, [this] { _tappedThisFrame = false; });
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &ShopController::OnGameLoaded);
}

void ShopController::BindComponents() {
    for (const Handle<CatalogItemComponent>& card : components) {
        const std::string& id = card->Item().id;
        // When two cards carry the same item id, the later one takes over the map entry and so
        // receives the refreshes. The buttons of both are still bound.
        auto* known = Utils::Find(_catalogItems, id, [](const auto& entry) { return entry.first; });
        if (known)
            known->second = card;
        else
            _catalogItems.emplace_back(id, card);
        CatalogItemComponent& view = *card;
        // The handlers hold the card, not its item, so a tap sells whatever the card shows at that
        // moment.
        view.buttons[CatalogItemComponent::Ads]->onClick.Add(*this, [this, &view] { OnAdsPurchase(view); });
        view.buttons[CatalogItemComponent::Gold]->onClick.Add(*this, [this, &view] { OnGoldPurchase(view); });
        view.buttons[CatalogItemComponent::Gem]->onClick.Add(*this, [this, &view] { OnGemPurchase(view); });
        view.buttons[CatalogItemComponent::RealMoney]->onClick.Add(*this,
                                                                   [this, &view] { OnRealMoneyPurchase(view); });
    }
}

void ShopController::Open() {
    // Refreshing first matters because ResetShopLimits leaves the cards of a closed window as they
    // were.
    UpdateCatalogItemComponents();
    PopupController::Open();
}

// The reference points into the catalogue itself and stays good only as long as that list is
// unchanged.
const GameStoreItem& ShopController::GetStoreItem(const std::string& id) const {
    for (const GameStoreItem& item : itemCollection.items)
        if (item.id == id) return item;
    throw std::invalid_argument("Store item " + id + " not found");
}

void ShopController::UpdateCatalogItemComponents() {
    for (const GameStoreItem& item : itemCollection.items) {
        auto* entry = Utils::Find(_catalogItems, item.id, [](const auto& known) { return known.first; });
        // Passes over items without a card and cards that have since been destroyed.
        if (!entry || !entry->second) continue;
        // The card shows today's counters as it takes the item.
        Show(*entry->second, item);
    }
}

void ShopController::ResetShopLimits() {
    gameService.gameState.shopLimits = {};
    // The counters are cleared either way; a closed window catches up when Open refreshes the
    // cards.
    if (canvas && canvas->Enabled()) UpdateCatalogItemComponents();
}

void ShopController::OnLanguageChanged(Language) {
    for (const Handle<CatalogItemComponent>& card : components)
        if (card) Show(*card, card->Item());
}

// The item comes by value because OnLanguageChanged passes the card's own item, which SetItem is
// about to replace.
void ShopController::Show(CatalogItemComponent& card, GameStoreItem item) const {
    // Worked out before the move below empties the item. It is asked for anew on each call, so the
    // refresh that follows the store's start replaces the catalogue's price with the store's.
    const std::string price = RealMoneyPriceText(item);
    card.SetItem(std::move(item));
    card.currencyPrice->SetPlainText(price);
    // Without an advertising service there is nothing to watch.
    if (!adsController.Get()) card.buttons[CatalogItemComponent::Ads]->Owner().SetActive(false);
}

// The exchange sets the flag and yields its old value: the first call in a frame returns true, the
// next ones false. All cards share the flag, so tapping two different cards in one frame also buys
// only once.
bool ShopController::TakeTap() {
    return !std::exchange(_tappedThisFrame, true);
}

void ShopController::OnAdsPurchase(CatalogItemComponent& card) {
    AdsController* ads = adsController.Get();
    // The service is checked first, so a missing one does not use up the frame's tap.
    if (!ads || !TakeTap()) return;
    // The advert ends much later than this call, when the card may be gone; the handle then tests
    // false and nothing is granted.
    const Handle<CatalogItemComponent> bought(&card);
    // A request made while another is under way is dropped, callbacks and all.
    ads->LoadAd({.adSource = "PurchaseItem-" + card.Item().id, .onComplete = [this, bought] {
                     if (bought) ItemPurchased(bought->Item(), true, true);
                 }});
}

void ShopController::OnGoldPurchase(CatalogItemComponent& card) {
    if (!TakeTap()) return;
    const GameStoreItem& item = card.Item();
    // The count is at least one even when the player can afford nothing, so the purchase still
    // runs and reports why it fails. With 450 gold and a price of 100 the popup offers 1 to 4;
    // with 5000 gold the 50 affordable units are cut to 20.
    const int count = std::min(GetMaxAvailableItemsCountForPurchase(item, GameCurrency::Gold), MaxBatchCount);
    BatchPurchaseController* batch = batchPurchaseController.Get();
    if (count > 1 && item.batchPurchase && batch) {
        const Handle<CatalogItemComponent> bought(&card);
        // The one popup serves all cards and both currencies, so each field is set anew before it
        // opens.
        batch->storeItem = item;
        batch->countRange = {1, count};
        batch->gameCurrency = GameCurrency::Gold;
        batch->purchaseAction = [this, bought](int units) {
            if (bought) PurchaseGoldItem(*bought, units, true, true, true);
        };
        batch->Open();
    } else {
        PurchaseGoldItem(card, 1, true, true, true);
    }
}

void ShopController::OnGemPurchase(const GameStoreItem& storeItem) {
    if (!TakeTap()) return;
    const int count = std::min(GetMaxAvailableItemsCountForPurchase(storeItem, GameCurrency::Gem), MaxBatchCount);
    BatchPurchaseController* batch = batchPurchaseController.Get();
    if (count > 1 && storeItem.batchPurchase && batch) {
        batch->storeItem = storeItem;
        batch->countRange = {1, count};
        batch->gameCurrency = GameCurrency::Gem;
        // Copies the item, since the caller's reference may no longer be valid when the player
        // confirms. No card is needed, so an item can also be bought from outside the window.
        batch->purchaseAction = [this, item = storeItem](int units) {
            PurchaseGemItem(item, units, true, true, true);
        };
        batch->Open();
    } else {
        PurchaseGemItem(storeItem, 1, false, true, true);
    }
}

void ShopController::PurchaseGoldItem(const CatalogItemComponent& card, int count, bool publishError,
                                      bool publishOnItemPurchasedEvent, bool publishPlaystreamEvent) {
    // Passing the card lets Purchase update its counter directly, without a search by id.
    Purchase(card.Item(), count, GameCurrency::Gold, publishError, publishOnItemPurchasedEvent,
             publishPlaystreamEvent, &card);
}

void ShopController::PurchaseGemItem(const GameStoreItem& item, int count, bool /*publishError*/,
                                     bool publishOnItemPurchasedEvent, bool publishPlaystreamEvent) {
    // A short gem balance is always told: gems are what players buy with money.
    Purchase(item, count, GameCurrency::Gem, true, publishOnItemPurchasedEvent, publishPlaystreamEvent, nullptr);
}

void ShopController::Purchase(const GameStoreItem& original, int count, GameCurrency currency, bool publishError,
                              bool publishOnItemPurchasedEvent, bool publishPlaystreamEvent,
                              const CatalogItemComponent* card) {
    // The card may take a new item while a listener runs; the purchase keeps the one it began with.
    const GameStoreItem item = original;
    // The catalogue's price is a float and is cut to whole units of currency.
    const auto price = static_cast<std::int64_t>(PriceOf(item, currency));
    std::vector<GameStoreItem> bought;
    for (int unit = 0; unit < count; ++unit) {
        int limitValue = 0;
        // The limit comes before the payment, so a unit over the limit costs nothing. A refused
        // unit is skipped and the others stand: with a limit of 5, 4 used and a count of 3, one
        // unit is bought and two are refused.
        if (!TryConsumePurchaseLimit(item, currency, publishError, limitValue)) continue;
        if (!gameService.TryConsumeCurrency(price, currency, publishError)) continue;
        // Counted only once the unit is paid for, so the next round of the loop sees the raised
        // counter. Items without a limit are not counted.
        if (LimitOf(item, currency) > 0) {
            gameService.gameState.shopLimits.UpdateLimit(item.id, currency, 1);
            if (card)
                card->UpdatePurchaseLimit(limitValue + 1, currency);
            else
                UpdateComponentPurchaseLimit(item, limitValue + 1, currency);
        }
        bought.push_back(item);
    }
    // When every unit was refused there is no event and no save.
    if (bought.empty()) return;
    PublishPurchaseEvent(item.id, static_cast<int>(bought.size()), publishPlaystreamEvent);
    // The list holds one entry per unit paid for, which may be fewer than were asked for.
    ShopEventsListener::Instance(*this).onItemsPurchased.Raise(bought, publishOnItemPurchasedEvent);
    // Gem purchases raise the single-item event as well, once for the whole batch.
    if (currency == GameCurrency::Gem)
        PurchaseEventsListener::Instance(*this).onItemPurchased.Raise(item, publishOnItemPurchasedEvent);
    // Saved after the listeners have run, so that what they add to the state is saved together
    // with the payment.
    gameService.SaveGameState();
}

void ShopController::PurchaseItem(const std::string& itemId, bool publishError, bool publishOnItemPurchasedEvent,
                                  bool publishPlaystreamEvent) {
    // Buys through the first live card of that item and does nothing when there is none. It does
    // not go through TakeTap, so automatic buying and the player's taps do not block each other.
    for (const Handle<CatalogItemComponent>& card : components) {
        if (!card || card->Item().id != itemId) continue;
        PurchaseGoldItem(*card, 1, publishError, publishOnItemPurchasedEvent, publishPlaystreamEvent);
        return;
    }
}

// Takes no currency and touches no daily limit; the caller must have settled the payment already.
void ShopController::ItemPurchased(const GameStoreItem& item, bool publishOnItemPurchasedEvent,
                                   bool publishPlayStreamEvent) {
    Log::Info("Item purchased {}", item.id);
    // A copy, because the argument may be a card's own item and a listener may change that card.
    const GameStoreItem purchased = item;
    ShopEventsListener::Instance(*this).onItemPurchased.Raise(purchased, publishOnItemPurchasedEvent);
    PurchaseEventsListener::Instance(*this).onItemPurchased.Raise(purchased, publishOnItemPurchasedEvent);
    if (publishPlayStreamEvent)
        gameService.PlayFabPlayerEvent(PlayFabPlayerEventType::Purchase, {{"itemId", purchased.id}});
    gameService.SaveGameState();
}

int ShopController::GetMaxAvailableItemsCountForPurchase(const GameStoreItem& item, GameCurrency currency) const {
    if (currency != GameCurrency::Gold && currency != GameCurrency::Gem) return 1;
    const GameState& state = gameService.gameState;
    const auto balance = static_cast<float>(currency == GameCurrency::Gold ? state.balanceGold : state.balanceGems);
    const float price = PriceOf(item, currency);
    // A price of zero or less counts as nothing affordable, which avoids the division and ends in
    // the minimum of one.
    const float affordable = price > 0 ? std::floor(balance / price) : 0;
    const int limit = LimitOf(item, currency);
    // With a balance of 950, a price of 100, a limit of 5 and 2 used, 9 are affordable and 3 are
    // left, so the answer is 3.
    const int left =
        limit > 0 ? limit - state.shopLimits.GetLimit(item.id, currency) : std::numeric_limits<int>::max();
    const float count = std::min(affordable, static_cast<float>(left));
    return count >= 1 ? static_cast<int>(std::min(count, static_cast<float>(std::numeric_limits<int>::max()))) : 1;
}

// Only checks, despite its name: the counter is raised by Purchase once the currency is taken.
// With a limit of 3 and 2 used it returns true and sets 2; with 3 used it returns false and sets
// 3.
bool ShopController::TryConsumePurchaseLimit(const GameStoreItem& item, GameCurrency currency, bool publishError,
                                             int& limitValue) const {
    limitValue = 0;
    const int limit = LimitOf(item, currency);
    if (limit == 0) return true;
    const int used = gameService.gameState.shopLimits.GetLimit(item.id, currency);
    if (used >= limit) {
        if (publishError)
            gameService.PublishError(gameService.localization.GetLocalized("Errors.PurchaseLimitExceeded"));
        limitValue = limit;
        return false;
    }
    limitValue = used;
    return true;
}

void ShopController::UpdateComponentPurchaseLimit(const GameStoreItem& item, int current, GameCurrency currency) {
    auto* entry = Utils::Find(_catalogItems, item.id, [](const auto& known) { return known.first; });
    Handle<CatalogItemComponent> card = entry ? entry->second : Handle<CatalogItemComponent>();
    // Reached when the id was never mapped or its mapped card is gone. If the search finds no card
    // either, only the saved counter has changed and nothing is drawn.
    if (!card) {
        for (const Handle<CatalogItemComponent>& candidate : components) {
            if (!candidate || candidate->Item().id != item.id) continue;
            card = candidate;
            _catalogItems.emplace_back(item.id, card);
            break;
        }
    }
    if (card) card->UpdatePurchaseLimit(current, currency);
}

// Sends one event for the whole batch, with the number of units in productCount.
void ShopController::PublishPurchaseEvent(const std::string& productId, int count, bool publishPlaystreamEvent) {
    if (!publishPlaystreamEvent) return;
    gameService.PlayFabPlayerEvent(PlayFabPlayerEventType::Purchase,
                                   {{"productId", productId}, {"productCount", count}});
}

}  // namespace quellmor
