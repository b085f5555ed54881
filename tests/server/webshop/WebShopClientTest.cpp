/*
 * Drives the web shop client through signing in, buying, paying and tracking orders. The callbacks
 * run while `Wait` empties the reply queue, so a test sees a result only after that call. Tracked
 * orders are asked after at a pace set by the fixture's clock, which `PollLater` moves on. The
 * client reads `token` and `ticket` through its settings each time it needs them, so a test signs
 * it out or lets its token lapse by assigning those strings.
 */
#include "platform/webshop/WebShopClient.h"
#include "server/ServerFixture.h"

namespace quellmor {
namespace {

using namespace std::chrono_literals;

/// The game's client of the web shop, on the game's clock, against a server on loopback.
struct WebShopClientTest : ServerFixture {
    WebShopClientTest() {
        // The account has to exist before the web shop can sign it in; both calls use the same
        // address and password.
        NewDevice().Do(RegisterPlayFabUserRequest{"ann@example.org", "correct horse"});
        client.SignIn(
            "ann@example.org", "correct horse", [&](const TokenResponse& answer) { token = answer.token; },
            [](const XsollaError& error) { FAIL() << error.code; });
        Wait();
    }

    void Wait() const { ASSERT_TRUE(replies.DeliverAll(60s)); }

    // The callback writes to a local variable, so the replies must be delivered before this
    // returns. After an error the test has failed and the order id is not set.
    PurchaseData Purchase(const std::string& sku = "GemPackSmall") {
        PurchaseData purchase;
        client.PurchaseItem(
            "quellmor", sku, token, [&](const PurchaseData& data) { purchase = data; },
            [](const XsollaError& error) { FAIL() << error.code; });
        Wait();
        return purchase;
    }

    void Answer(const PurchaseData& purchase, PaymentAnswer answer) {
        client.Answer(
            purchase.token, answer, [](const std::string&) {},
            [](const XsollaError& error) { FAIL() << error.code; });
        Wait();
    }

    /// Lets the poll interval pass and asks after the tracked orders.
    void PollLater() {
        // The clock moves first: a poll that is not yet due asks nothing.
        clock.Advance(3);
        client.Poll();
        Wait();
    }

    // The callbacks run long after this returns, hence the copy of `name`. They leave entries such
    // as "first done" or "canceled OrderCanceled".
    void Track(const PurchaseData& purchase, const std::string& name) {
        client.TrackOrder(
            "quellmor", purchase.orderId, [this, name] { outcomes.push_back(name + " done"); },
            [this, name](const XsollaError& error) { outcomes.push_back(name + " " + error.code); });
    }

    ReplyQueue replies;
    std::string token;
    /// None until a test signs the account in; the web shop then trades it for a token.
    std::string ticket;
    // Members are built in the order declared, so the queue it is given must stand above it. A
    // renewed token comes back through `keepToken` into the same string that `userToken` reads.
    WebShopClient client{replies,
                         clock,
                         {.url = url,
                          .userToken = [this] { return token; },
                          .sessionTicket = [this] { return ticket; },
                          .keepToken = [this](const std::string& kept) { token = kept; }}};
    std::vector<std::string> outcomes;
};

TEST_F(WebShopClientTest, SignsInWithTheAccountsPassword) {
    EXPECT_THAT(token, testing::SizeIs(48));
    std::string code;
    client.SignIn(
        "ann@example.org", "wrong horse", [](const TokenResponse&) { FAIL(); },
        [&](const XsollaError& error) { code = error.code; });
    Wait();
    EXPECT_EQ(code, "InvalidCredentials");
}

TEST_F(WebShopClientTest, ATrackedOrderIsDoneOnceItIsPaid) {
    const PurchaseData purchase = Purchase();
    EXPECT_GT(purchase.orderId, 0);
    Track(purchase, "first");
    // Tracking again replaces the earlier callbacks.
    Track(purchase, "second");
    client.Poll();
    Wait();
    PollLater();
    EXPECT_THAT(outcomes, testing::IsEmpty());

    // Declining leaves the order open, so it stays tracked and can still be paid.
    Answer(purchase, PaymentAnswer::Decline);
    PollLater();
    EXPECT_THAT(outcomes, testing::IsEmpty());
    Answer(purchase, PaymentAnswer::Pay);
    // Not yet due: the client keeps its pace.
    client.Poll();
    Wait();
    EXPECT_THAT(outcomes, testing::IsEmpty());
    PollLater();
    // A second round shows that "done" is reported once and the order then dropped.
    PollLater();
    EXPECT_THAT(outcomes, testing::ElementsAre("second done"));
    EXPECT_EQ(client.TrackedOrders(), 0u);
}

TEST_F(WebShopClientTest, ACanceledOrAnothersOrderIsAnError) {
    const PurchaseData canceled = Purchase();
    Answer(canceled, PaymentAnswer::Cancel);
    Track(canceled, "canceled");
    Track({.orderId = canceled.orderId + 1}, "unknown");
    client.Poll();
    Wait();
    // Unordered, because the two answers may come in either way round. An error of this kind ends
    // the tracking.
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("canceled OrderCanceled", "unknown OrderNotFound"));
    EXPECT_EQ(client.TrackedOrders(), 0u);
}

TEST_F(WebShopClientTest, TrackingWaitsOutASignOutAndAServerThatIsDown) {
    const PurchaseData purchase = Purchase();
    // Paid from the start, so the first poll that gets through would finish it. Every empty
    // outcome below means that a failed poll kept the order.
    Answer(purchase, PaymentAnswer::Pay);
    Track(purchase, "order");
    // Leaves `token` empty and keeps the old one for later. With `ticket` empty too, the client
    // has nothing to get a new token with.
    const std::string signedIn = std::exchange(token, "");
    PollLater();
    server.reset();
    token = signedIn;
    PollLater();
    // Now the server is up again but does not know the token, which is different from having none
    // and from having no server.
    token = "lapsed";
    Restart();
    PollLater();
    EXPECT_THAT(outcomes, testing::IsEmpty());
    token = signedIn;
    PollLater();
    EXPECT_THAT(outcomes, testing::ElementsAre("order done"));
}

TEST_F(WebShopClientTest, AMissingOrLapsedTokenIsRenewedWithTheSessionTicket) {
    ticket = players.front().client.SessionTicket();
    ASSERT_FALSE(ticket.empty());
    for (const char* held : {"", "lapsed"}) {
        // Covers no token and a refused one. Either way the purchase goes through, and the new
        // token of 48 characters has replaced the held one.
        token = held;
        EXPECT_GT(Purchase().orderId, 0) << held;
        EXPECT_THAT(token, testing::SizeIs(48)) << held;
    }

    const PurchaseData purchase = Purchase();
    Answer(purchase, PaymentAnswer::Pay);
    Track(purchase, "order");
    int ended = 0;
    Tracked listener;
    // Counts this order only; the orders bought in the loop above were never tracked.
    client.onOrderEnded.Add(listener, [&](int orderId) { ended += orderId == purchase.orderId; });
    token = "lapsed";
    PollLater();
    // The first poll spends its turn on renewing the token, so the order is asked after in the
    // next one.
    EXPECT_THAT(outcomes, testing::IsEmpty());
    PollLater();
    EXPECT_THAT(outcomes, testing::ElementsAre("order done"));
    EXPECT_EQ(ended, 1);

    // A ticket that no longer stands gets no token, and the order is refused as before.
    ticket = "stale";
    token = "";
    std::string code;
    client.PurchaseItem(
        "quellmor", "GemPackSmall", token, [](const PurchaseData&) { FAIL(); },
        [&](const XsollaError& error) { code = error.code; });
    Wait();
    EXPECT_EQ(code, "InvalidSessionTicket");
}

}  // namespace
}  // namespace quellmor
