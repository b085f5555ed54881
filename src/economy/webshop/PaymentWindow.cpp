#include "economy/webshop/PaymentWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/rules/OfflineGameService.h"
#include "economy/shop/ShopController.h"
#include "platform/engine/Object.h"
#include "presentation/kit/Theme.h"

namespace quellmor {

void PaymentWindow::OnCreate() {
    _payments.onOpenPurchaseUi.Add(*this, &PaymentWindow::Show);
    _payments.onOrderEnded.Add(*this, &PaymentWindow::OnOrderEnded);
}

// Paid on the server's page, say: the window goes before the item's rewards show.
void PaymentWindow::OnOrderEnded(int orderId) {
    if (Shown() && _purchase.orderId == orderId) Close();
}

// The web shop knows the order by its item's id; the window names and prices the item as the shop's card does.
void PaymentWindow::Show(const PurchaseData& purchase) {
    _purchase = purchase;
    _answering = false;
    StopRoutine(_declining);
    const auto& orders = _rules.gameState.trackingOrders;
    const auto order = std::ranges::find(orders, purchase.orderId, &TrackingOrder::orderId);
    const GameStoreItem* item = order == orders.end()
                                    ? nullptr
                                    : _rules.gameConfiguration.catalogItemCollection.TryGetStoreItem(order->itemId);
    nameView->SetPlainText(item ? _rules.localization.GetLocalized(item->localizedNameKey) : "");
    icon->SetPicture(item ? item->icon : "icons/offer");
    const ShopController* shop = GetScene().Find<ShopController>();
    priceView->SetPlainText(!item  ? ""
                            : shop ? shop->RealMoneyPriceText(*item)
                                   : fmt::format("{} {}", item->currency, item->currencyPrice));
    orderView->SetPlainText(
        fmt::format(fmt::runtime(_rules.localization.GetLocalized("WebShop.Order")), purchase.orderId));
    buttons->SetActive(true);
    statusRow->SetActive(false);
    ShowSheet();
}

void PaymentWindow::Close() {
    StopRoutine(_declining);
    HideSheet();
}

void PaymentWindow::Answer(PaymentAnswer answer) {
    if (!Shown() || _answering) return;
    _answering = true;
    buttons->SetActive(false);
    ShowStatus("WebShop.Waiting", false);
    const int orderId = _purchase.orderId;
    _payments.Answer(_purchase.token, answer,
                     TiedTo(*this,
                            [this, answer, orderId](const std::string&) {
                                if (_purchase.orderId == orderId) OnAnswered(answer);
                            }),
                     TiedTo(*this, [this, orderId](const XsollaError& error) {
                         _rules.HandleError(error);
                         if (_purchase.orderId != orderId) return;
                         // Answered already, elsewhere: nothing is left to pay here.
                         if (error.code == "AlreadyPaid" || error.code == "Canceled")
                             return OnAnswered(PaymentAnswer::Pay);
                         _answering = false;
                         buttons->SetActive(true);
                         ShowStatus("WebShop.Failed", true);
                     }));
}

void PaymentWindow::OnAnswered(PaymentAnswer answer) {
    _answering = false;
    if (answer != PaymentAnswer::Decline) return Close();
    // A declined payment leaves the order open; the window says so for a moment and goes.
    ShowStatus("WebShop.Declined", true);
    _declining = StartRoutine(CloseDeclined());
}

void PaymentWindow::ShowStatus(const std::string& key, bool trouble) {
    statusView->color = trouble ? Theme::Alert : Theme::MutedOnPaper;
    statusView->SetPlainText(_rules.localization.GetLocalized(key));
    statusRow->SetActive(true);
}

// Read in real time, whatever the game's speed.
Routine PaymentWindow::CloseDeclined() {
    co_await RealSeconds(DeclinedSeconds);
    Close();
}

}  // namespace quellmor
