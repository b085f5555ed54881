// The web shop's path of real-money purchases: an order is opened and saved before its payment window shows, and
// tracked until it is done, at this launch or a later one, when its item is granted.

#include <algorithm>

#include "core/events/EventHubs.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "economy/shop/ShopController.h"

namespace quellmor {
namespace {

void TrackUntilDone(ShopController& shop, XsollaStore& webShop, const std::string& projectId, int orderId,
                    const GameStoreItem& item) {
    webShop.TrackOrder(
        projectId, orderId, TiedTo(shop, [&shop, orderId, item] { shop.OnCurrencyPurchased(orderId, item, true); }),
        TiedTo(shop, [&shop, orderId](const XsollaError& error) { shop.OnOrderFailed(orderId, error); }));
}

}  // namespace

void ShopController::OnCurrencyPurchase(const GameStoreItem& item) {
    if (!TakeTap()) return;
    GameState& state = gameService.gameState;
    if (Utils::IsEmpty(state.linkedEmail)) {
        if (EmailLinkWindow* window = linkEmailWindow.Get()) window->AskToLink();
        return;
    }
    XsollaStore* webShop = purchaseServices ? purchaseServices->webShop : nullptr;
    if (!webShop || _openingOrder) return;
    // An order that is still open, declined perhaps, is the one to pay: its window shows again.
    if (const auto open = _openOrders.find(item.id); open != _openOrders.end())
        return webShop->OpenPurchaseUi(open->second, true, [] {});
    const std::string projectId = purchaseServices->webShopSettings.projectId;
    const auto opened = [this, webShop, projectId, item](const PurchaseData& purchase) {
        _openingOrder = false;
        gameService.gameState.trackingOrders.push_back({purchase.orderId, item.id});
        gameService.SaveGameState();
        _openOrders[item.id] = purchase;
        TrackUntilDone(*this, *webShop, projectId, purchase.orderId, item);
        webShop->OpenPurchaseUi(purchase, true, [] {});
    };
    _openingOrder = true;
    webShop->PurchaseItem(projectId, item.id, state.xSollaToken, TiedTo(*this, opened),
                          TiedTo(*this, [this](const XsollaError& error) {
                              _openingOrder = false;
                              OnXsollaError(error);
                          }));
}

void ShopController::OnOrderFailed(int orderId, const XsollaError& error) {
    OnXsollaError(error);
    // A cancelled order can never be done, so it is not asked after again.
    if (error.code != "OrderCanceled") return;
    RemoveTrackingOrder(orderId);
    OrderStatusChanged(orderId, "canceled", error.message);
    gameService.SaveGameState();
}

void ShopController::OnCurrencyPurchased(int orderId, const GameStoreItem& item, bool publishOnItemPurchasedEvent) {
    const GameStoreItem purchased = item;
    RemoveTrackingOrder(orderId);
    OrderStatusChanged(orderId, "done", "");
    gameService.PlayFabPlayerEvent(PlayFabPlayerEventType::Purchase,
                                   {{"itemId", purchased.id}, {"transactionId", orderId}});
    ShopEventsListener::Instance(*this).onItemPurchased.Raise(purchased, publishOnItemPurchasedEvent);
    PurchaseEventsListener::Instance(*this).onItemPurchased.Raise(purchased, publishOnItemPurchasedEvent);
    // Written at once: an order that is still saved as tracked would be granted again at the next launch.
    gameService.SaveGameStateNow();
}

void ShopController::OrderStatusChanged(int orderId, const std::string& status, const std::string& error) {
    gameService.PlayFabPlayerEvent(PlayFabPlayerEventType::OrderStatusChanged,
                                   {{"orderId", orderId}, {"status", status}, {"error", error}});
}

void ShopController::RemoveTrackingOrder(int orderId) {
    std::vector<TrackingOrder> kept = gameService.gameState.trackingOrders;
    std::erase_if(kept, [orderId](const TrackingOrder& order) { return order.orderId == orderId; });
    gameService.gameState.trackingOrders = std::move(kept);
    std::erase_if(_openOrders, [orderId](const auto& open) { return open.second.orderId == orderId; });
}

void ShopController::OnXsollaError(const XsollaError& error) {
    gameService.HandleError(error);
}

void ShopController::OnGameLoaded() {
    XsollaStore* webShop = purchaseServices ? purchaseServices->webShop : nullptr;
    if (!webShop) return;
    const std::string& projectId = purchaseServices->webShopSettings.projectId;
    const std::vector<TrackingOrder> orders = gameService.gameState.trackingOrders;
    for (const TrackingOrder& order : orders) {
        const auto card = std::ranges::find_if(components, [&](const Handle<CatalogItemComponent>& candidate) {
            return candidate && candidate->Item().id == order.itemId;
        });
        // An order whose item has no card stays saved, for a later version of the shop to grant.
        if (card == components.end()) continue;
        TrackUntilDone(*this, *webShop, projectId, order.orderId, (*card)->Item());
    }
}

}  // namespace quellmor
