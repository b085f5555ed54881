/*
 * Checks the payment window from the opening of an order to its end, with a fake payment service
 * that stores each answer together with its callbacks. The fixture saves order 7, raises
 * onOpenPurchaseUi and runs half a second, so a test begins with the window open. Tests tap a
 * button and then call a stored callback to play the web shop's reply. A final reply closes the
 * window, while a network failure leaves it open for another try.
 */
#include "economy/webshop/PaymentScreens.h"
#include "economy/webshop/PaymentWindow.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

/// Keeps each answer until the test replies to it.
struct FakePayments : WebShopPayments {
    struct Call {
        std::string paymentToken;
        PaymentAnswer answer;
        std::function<void(const std::string&)> onAnswered;
        std::function<void(const XsollaError&)> onError;
    };

    void Answer(const std::string& paymentToken, PaymentAnswer answer,
                std::function<void(const std::string& status)> onAnswered,
                std::function<void(const XsollaError&)> onError) override {
        calls.push_back({paymentToken, answer, std::move(onAnswered), std::move(onError)});
    }

    std::vector<Call> calls;
};

/// The window of an order for gems that the shop has just opened.
class PaymentWindowTest : public ScreenTest {
protected:
    PaymentWindowTest() {
        configuration.catalogItemCollection.items = {{.id = "Gems",
                                                      .icon = "icons/gem",
                                                      .currencyPrice = 4.99f,
                                                      .currency = "USD",
                                                      .localizedNameKey = "Test.Name"}};
        AddText("Test.Name", "Chest of Gems");
        window = AddPaymentWindow(Root(), payments);
        // The event raised below names an order and a token but no item, so the window's name and
        // price depend on this saved order.
        state.trackingOrders = {{7, "Gems"}};
        payments.onOpenPurchaseUi.Raise({.orderId = 7, .token = "pay-7"});
        Run(0.5);
    }

    FakePayments payments;
    Handle<PaymentWindow> window;
};

TEST_F(PaymentWindowTest, ShowsTheOrdersItemAsATest) {
    EXPECT_THAT(Texts("web-payment/mark"), ElementsAre("TEST PURCHASE — no money is charged"));
    EXPECT_THAT(Texts("web-payment/name"), ElementsAre("Chest of Gems"));
    EXPECT_THAT(Texts("web-payment/order"), ElementsAre("Web shop · order 7"));
    EXPECT_THAT(Texts("web-payment/price"), ElementsAre("USD 4.99"));
}

TEST_F(PaymentWindowTest, OneAnswerAtATimeAndAFailureLetsThePlayerTryAgain) {
    Tap("web-payment/pay");
    // These calls bypass the buttons, so the methods themselves have to refuse a second answer
    // while the first is waiting.
    window->Pay();
    window->Cancel();
    ASSERT_EQ(payments.calls.size(), 1u);
    EXPECT_EQ(payments.calls[0].paymentToken, "pay-7");
    EXPECT_THAT(Texts("web-payment/status"), ElementsAre("Asking the web shop…"));
    EXPECT_THAT(Seen("web-payment/pay"), IsEmpty());

    payments.calls[0].onError({"NetworkError", "refused"});
    Frame();
    EXPECT_THAT(Texts("web-payment/status"), ElementsAre("The web shop did not answer. Try again."));
    Tap("web-payment/pay");
    // The retry is a new request with its own callbacks, not a replay of the failed one.
    ASSERT_EQ(payments.calls.size(), 2u);
    payments.calls[1].onAnswered("paid");
    Frame();
    EXPECT_FALSE(window->Shown());
}

TEST_F(PaymentWindowTest, ADeclineIsShownBeforeTheWindowGoesAndClosingAnswersNothing) {
    Tap("web-payment/decline");
    // After a decline the order's status is still "new", so the window has to go by the answer it
    // sent to show the refusal.
    payments.calls.at(0).onAnswered("new");
    Frame();
    EXPECT_THAT(Texts("web-payment/status"), ElementsAre("Payment declined"));
    Run(PaymentWindow::DeclinedSeconds + 0.1);
    EXPECT_FALSE(window->Shown());

    payments.onOpenPurchaseUi.Raise({.orderId = 7, .token = "pay-7"});
    Run(0.5);
    Tap("web-payment/close");
    EXPECT_FALSE(window->Shown());
    // The one call is the earlier decline; closing sent nothing, which leaves the order open at
    // the web shop.
    EXPECT_EQ(payments.calls.size(), 1u);
}

TEST_F(PaymentWindowTest, AnOrderAnsweredElsewhereClosesItsWindow) {
    // The ended order's id is compared with the window's own: 8 leaves the window of order 7
    // alone.
    payments.onOrderEnded.Raise(8);
    EXPECT_TRUE(window->Shown());
    payments.onOrderEnded.Raise(7);
    EXPECT_FALSE(window->Shown());

    // Paid on the page meanwhile: Pay finds it paid, which is what the player wanted.
    for (const char* code : {"AlreadyPaid", "Canceled"}) {
        payments.onOpenPurchaseUi.Raise({.orderId = 7, .token = "pay-7"});
        Run(0.5);
        Tap("web-payment/pay");
        // Each pass adds one call, so the last one belongs to this window. Both codes mean that
        // the order has ended, so the window closes instead of offering another try as it does
        // after NetworkError.
        payments.calls.back().onError({code, "The order is answered already"});
        Frame();
        EXPECT_FALSE(window->Shown()) << code;
    }
}

}  // namespace
}  // namespace quellmor
