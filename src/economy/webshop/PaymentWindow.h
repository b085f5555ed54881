#pragma once

#include "economy/shop/TestSaleSheet.h"
#include "platform/webshop/WebShopPayments.h"

namespace quellmor {

class OfflineGameService;

/// The game's stand-in for the web shop's payment page: a sheet over everything that says plainly that it is a
/// test, with the order's item and price, and Pay, Decline or Cancel, which the server is told. Closing it leaves
/// the order open, to be paid on the server's page later; the shop grants the item once the order is done.
class PaymentWindow final : public Component, public TestSaleSheet {
public:
    static constexpr double DeclinedSeconds = 1.5;

    PaymentWindow(WebShopPayments& payments, OfflineGameService& rules) : _payments(payments), _rules(rules) {}

    Handle<Label> orderView;
    Handle<Object> statusRow;
    Handle<Label> statusView;

    void Show(const PurchaseData& purchase);
    void Pay() { Answer(PaymentAnswer::Pay); }
    void Decline() { Answer(PaymentAnswer::Decline); }
    void Cancel() { Answer(PaymentAnswer::Cancel); }
    void Close();

    void OnCreate() override;

private:
    void Answer(PaymentAnswer answer);
    void OnAnswered(PaymentAnswer answer);
    void OnOrderEnded(int orderId);
    void ShowStatus(const std::string& key, bool trouble);
    Routine CloseDeclined();

    WebShopPayments& _payments;
    OfflineGameService& _rules;
    PurchaseData _purchase;
    /// One answer at a time, so a second tap on Pay pays nothing more.
    bool _answering = false;
    RoutineId _declining = RoutineId::None;
};

/// Asks the web shop after its tracked orders every frame; the client keeps its own pace.
class WebShopPump final : public Component {
public:
    explicit WebShopPump(std::function<void()> poll) : _poll(std::move(poll)) {}
    void OnUpdate(float) override { _poll(); }

private:
    std::function<void()> _poll;
};

}  // namespace quellmor
