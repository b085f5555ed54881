#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "battle/death/AdsController.h"
#include "core/shop/CatalogItemCollection.h"
#include "core/shop/ItemSeller.h"
#include "core/text/Localization.h"
#include "core/util/Binding.h"
#include "economy/shop/BatchPurchaseController.h"
#include "economy/shop/CatalogItemComponent.h"
#include "economy/shop/PurchaseServices.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

class OfflineGameService;

/// The shop window. Its cards sell catalogue items for gold, gems or a rewarded advertisement, each within the
/// item's daily limit of that currency, and for real money through the store or the web shop. A purchase only
/// takes the price; what it grants is given by the listeners of the purchase events.
class ShopController final : public PopupController, public ItemSeller {
public:
    /// The most units that one tap offers to buy.
    static constexpr int MaxBatchCount = 20;

    explicit ShopController(OfflineGameService& gameService);

    OfflineGameService& gameService;
    const CatalogItemCollection& itemCollection;
    Binding<AdsController> adsController;
    /// The cards, in the order of the window.
    std::vector<Handle<CatalogItemComponent>> components;
    Handle<BatchPurchaseController> batchPurchaseController;
    /// None in a scene that sells nothing for real money.
    const PurchaseServices* purchaseServices = nullptr;
    Binding<PurchaseRecorder> purchaseRecorder;
    Binding<EmailLinkWindow> linkEmailWindow;

    void Open() override;
    /// Throws std::invalid_argument for an id that the catalogue lacks.
    const GameStoreItem& GetStoreItem(const std::string& id) const;
    void UpdateCatalogItemComponents();
    void ResetShopLimits();
    void OnLanguageChanged(Language language);

    void OnAdsPurchase(CatalogItemComponent& card);
    void OnGoldPurchase(CatalogItemComponent& card);
    void OnGemPurchase(CatalogItemComponent& card) { OnGemPurchase(card.Item()); }
    void OnGemPurchase(const GameStoreItem& item);
    /// The card's fourth button, and the buy buttons of the offers: the store's or the web shop's purchase, as
    /// the build's platform decides.
    void OnRealMoneyPurchase(CatalogItemComponent& card) { OnRealMoneyPurchase(card.Item()); }
    void OnRealMoneyPurchase(const GameStoreItem& item);
    /// The price to show for real money: the store's own text when it sells the item, else the catalogue's.
    std::string RealMoneyPriceText(const GameStoreItem& item) const;

    // The store's path.
    /// Answers the store's purchases from now on and readies its products; called as the scene starts.
    void InitializeStore();
    void OnPurchaseComplete(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason);

    // The web shop's path.
    void OnCurrencyPurchase(CatalogItemComponent& card) { OnCurrencyPurchase(card.Item()); }
    void OnCurrencyPurchase(const GameStoreItem& item);
    void OnCurrencyPurchased(int orderId, const GameStoreItem& item, bool publishOnItemPurchasedEvent);
    void OrderStatusChanged(int orderId, const std::string& status, const std::string& error);
    void RemoveTrackingOrder(int orderId);
    void OnXsollaError(const XsollaError& error);
    /// Tracking the order failed; a cancelled order leaves the tracked list.
    void OnOrderFailed(int orderId, const XsollaError& error);
    /// Tracks again the orders that were still open when the game last ran.
    void OnGameLoaded();
    /// An order for the item was opened in this run and is not paid yet, so its window can show again.
    bool HasOpenOrder(const std::string& itemId) const { return _openOrders.contains(itemId); }

    void PurchaseGoldItem(const CatalogItemComponent& card, int count, bool publishError,
                          bool publishOnItemPurchasedEvent, bool publishPlaystreamEvent);
    void PurchaseGemItem(const GameStoreItem& item, int count, bool publishError, bool publishOnItemPurchasedEvent,
                         bool publishPlaystreamEvent);
    /// One unit for gold; used by the battle's automatic potion buying.
    void PurchaseItem(const std::string& itemId, bool publishError, bool publishOnItemPurchasedEvent,
                      bool publishPlaystreamEvent) override;
    void ItemPurchased(const GameStoreItem& item, bool publishOnItemPurchasedEvent, bool publishPlayStreamEvent);

    /// As many as the balance pays for and today's limit leaves, and at least one.
    int GetMaxAvailableItemsCountForPurchase(const GameStoreItem& item, GameCurrency currency) const;
    /// Refuses once today's limit is used up, saying so unless the buying is automatic; limitValue is then the
    /// limit, else the count so far.
    bool TryConsumePurchaseLimit(const GameStoreItem& item, GameCurrency currency, bool publishError,
                                 int& limitValue) const;
    void UpdateComponentPurchaseLimit(const GameStoreItem& item, int current, GameCurrency currency);

    /// Maps the cards by their items' ids and binds their buttons; called once the cards are made.
    void BindComponents();
    void OnCreate() override;

private:
    /// A card's buttons act once in a frame, so a double tap cannot pay twice.
    bool TakeTap();
    /// What the store sells the item as, once it is ready; null when it does not sell it.
    const StoreProduct* StoreProductOf(const GameStoreItem& item) const;
    void Show(CatalogItemComponent& card, GameStoreItem item) const;
    void Purchase(const GameStoreItem& item, int count, GameCurrency currency, bool publishError,
                  bool publishOnItemPurchasedEvent, bool publishPlaystreamEvent, const CatalogItemComponent* card);
    void PublishPurchaseEvent(const std::string& productId, int count, bool publishPlaystreamEvent);

    std::vector<std::pair<std::string, Handle<CatalogItemComponent>>> _catalogItems;
    bool _tappedThisFrame = false;
    /// The web-shop orders opened in this run and still open, by item id, whose windows the money button shows
    /// again; and whether an order is being opened, until the web shop answers.
    std::map<std::string, PurchaseData> _openOrders;
    bool _openingOrder = false;
};

}  // namespace quellmor
