// The shop's purchases for real money, and the store's half of them: the card's price, the start of a purchase and
// what the store answers. The web shop's half is in WebShopPurchases.cpp.
#include <regex>

#include <fmt/format.h>

#include "core/rules/OfflineGameService.h"
#include "economy/shop/ShopController.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace quellmor {
namespace {

constexpr const char* CartType = "Shop";
/// GPA, any one character, then digits and hyphens: how the store numbers its orders.
const std::regex OrderIdPattern("GPA.[0-9\\-]+");

}  // namespace

void ShopController::InitializeStore() {
    if (!purchaseServices || !purchaseServices->store) return;
    InAppPurchases& store = *purchaseServices->store;
    store.SetListener({.onPurchaseComplete = TiedTo(*this, &ShopController::OnPurchaseComplete),
                       .onPurchaseFailed = TiedTo(*this, &ShopController::OnPurchaseFailed)});
    // Until the store is ready the cards show the catalogue's prices; then its own.
    store.Initialize(TiedTo(*this, [this](bool ready) {
        if (ready) UpdateCatalogItemComponents();
    }));
}

const StoreProduct* ShopController::StoreProductOf(const GameStoreItem& item) const {
    InAppPurchases* store = purchaseServices ? purchaseServices->store : nullptr;
    if (!store) return nullptr;
    return itemCollection.TryGetGooglePlayProduct(
        item.id, [store](const std::string& storeId) { return store->Product(storeId); });
}

std::string ShopController::RealMoneyPriceText(const GameStoreItem& item) const {
    if (const StoreProduct* product = StoreProductOf(item)) return product->localizedPriceString;
    return fmt::format("{} {}", item.currency, item.currencyPrice);
}

void ShopController::OnRealMoneyPurchase(const GameStoreItem& item) {
    if (!purchaseServices) return;
    if (!purchaseServices->UsesStore()) return OnCurrencyPurchase(item);
    if (!purchaseServices->store || !TakeTap()) return;
    const StoreProduct* product = StoreProductOf(item);
    if (!product) return OnPurchaseFailed(nullptr, PurchaseFailureReason::ProductUnavailable);
    purchaseServices->store->Purchase(product->id);
}

void ShopController::OnPurchaseComplete(const StoreProduct& product) {
    Log::Info("OnPurchaseComplete {}", product.id);
    const std::string playFabId = gameService.playFab.PlayFabId();
    Analytics* analytics = purchaseServices ? purchaseServices->analytics : nullptr;

    std::smatch found;
    if (!std::regex_search(product.receipt, found, OrderIdPattern)) {
        if (analytics)
            analytics->ErrorEvent(AnalyticsSeverity::Info,
                                  fmt::format("Player [{0}] tried to purchase item [{1}] but was not able to find "
                                              "GPA order id. Product: {2}",
                                              playFabId, product.id, product.ToString()));
        gameService.PublishError(gameService.localization.GetLocalized("Store.OrderIdNotFound"));
        return;
    }
    if (PurchaseRecorder* recorder = purchaseRecorder.Get()) recorder->RecordPurchase(found.str(), playFabId);

    gameService.SaveGameState();

    // Of two mappings of one product the later counts, as in the catalogue's own lookup.
    const StoreIdEntry* mapping = nullptr;
    for (const StoreIdEntry& entry : itemCollection.googlePlayProductIdMapping)
        if (entry.storeId == product.id) mapping = &entry;
    if (const GameStoreItem* item = mapping ? itemCollection.TryGetStoreItem(mapping->catalogItemId) : nullptr)
        ItemPurchased(*item, true, true);
    if (analytics)
        analytics->BusinessEvent(product.isoCurrencyCode,
                                 Saturate<std::int32_t>(product.localizedPrice.Hundredths()),
                                 product.storeSpecificId, product.id, CartType, product.receipt);
}

void ShopController::OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) {
    Log::Warning("OnPurchaseFailed '{}' reason={}", product ? product->id : "", NameOf(reason));
}

}  // namespace quellmor
