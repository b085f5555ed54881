/*
 * Follows web shop orders from the money button to the grant, with a fake web shop that holds each
 * request until the test answers it. A successful opening saves the order in state.trackingOrders,
 * starts tracking it and shows its payment window. When tracking reports it done, the order is
 * removed, the item granted and two events published; a cancellation removes it without a grant.
 * Loading the game tracks saved orders again, so the fixture leaves the game unloaded and tests
 * can put orders into the state before they call Load().
 */
#include <gmock/gmock.h>

#include "core/events/EventHubs.h"
#include "economy/shop/ShopScreen.h"
#include "presentation/PresentationComponents.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps every call until the test answers it.
struct FakeWebShop : XsollaStore {
    struct Purchase {
        std::string projectId, sku, userToken;
        std::function<void(const PurchaseData&)> onSuccess;
        std::function<void(const XsollaError&)> onError;
    };
    struct Tracking {
        int orderId = 0;
        std::function<void()> onDone;
        std::function<void(const XsollaError&)> onError;
    };

    void PurchaseItem(const std::string& projectId, const std::string& sku, const std::string& userToken,
                      std::function<void(const PurchaseData&)> onSuccess,
                      std::function<void(const XsollaError&)> onError) override {
        purchases.push_back({projectId, sku, userToken, std::move(onSuccess), std::move(onError)});
    }
    void TrackOrder(const std::string&, int orderId, std::function<void()> onDone,
                    std::function<void(const XsollaError&)> onError) override {
        // Tracking an order again replaces its earlier entry, so one order never holds two sets of
        // callbacks. With 5 already tracked, a repeated load still gives the list 5 and not 5, 5.
        std::erase_if(tracked, [&](const Tracking& earlier) { return earlier.orderId == orderId; });
        tracked.push_back({orderId, std::move(onDone), std::move(onError)});
    }
    // Only the id is kept. The unnamed callback is dropped, so the fake never reports back from
    // the payment page.
    void OpenPurchaseUi(const PurchaseData& purchase, bool, std::function<void()>) override {
        shown.push_back(purchase.orderId);
    }

    /// Tracking the order ends in an error, as the web shop reports it once.
    void Fail(int orderId, const XsollaError& error) {
        const auto found = std::ranges::find(tracked, orderId, &Tracking::orderId);
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_NE(found, tracked.end()) << orderId;
        // The entry is copied and erased before its callback runs, because the callback may track
        // another order and so change the vector under the iterator.
        const Tracking ended = *found;
        tracked.erase(found);
        ended.onError(error);
    }
    /// The order is done, as the web shop reports it once.
    void Done(int orderId) {
        const auto found = std::ranges::find(tracked, orderId, &Tracking::orderId);
        ASSERT_NE(found, tracked.end()) << orderId;
        // Copied and erased first for the same reason as in Fail. It also means that a second Done
        // for the same order fails the assertion unless the order was tracked again.
        const Tracking ended = *found;
        tracked.erase(found);
        ended.onDone();
    }
    // Lists the ids in the order in which tracking began, which the tests compare exactly.
    std::vector<int> TrackedIds() const {
        std::vector<int> ids;
        for (const Tracking& tracking : tracked) ids.push_back(tracking.orderId);
        return ids;
    }

    std::vector<Purchase> purchases;
    std::vector<Tracking> tracked;
    std::vector<int> shown;
};

struct AskingWindow final : Component, EmailLinkWindow {
    void AskToLink() override { ++asked; }
    int asked = 0;
};

struct Publisher : Tracked, EventPublisher {
    void PublishEvent(const EventRequest& request) override {
        // Name and data are joined into one text, as in Purchase
        // {"itemId":"Gems","transactionId":77}, so the tests also fix the order of the JSON keys.
        events.push_back(request.eventName + " " + request.eventData.Text());
    }
    std::vector<std::string> events;
};

/// The shop of a web build, with one card, before the game has loaded.
class WebShopPurchasesTest : public GameTest {
protected:
    WebShopPurchasesTest() {
        configuration.catalogItemCollection.items = {
            {.id = "Gems",
             .type = GameStoreItemType::Gems,
             .currencyPrice = 4.99f,
             .currency = "USD",
             .localizedNameKey = "Test.Name",
             .localizedDescriptionKey = "Test.Name",
             .grantItems = {{.type = GrantItemType::GemAmount, .value = 100}}}};
        AddText("Test.Name", "Gems");
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        shop = AddShopScreens(Root(), Rules());
        shop->purchaseServices = &services;
        shop->linkEmailWindow = window;
        Rules().gameServiceRestApi = publisher;
        ShopEventsListener::Instance(GetScene())
            .onItemPurchased.Add(window, [this](const GameStoreItem& item, bool shown) {
                // The flag becomes part of the text: "Gems shown" when it is set, plain "Gems"
                // when it is not.
                granted.push_back(item.id + (shown ? " shown" : ""));
            });
        // A second hub has an event of the same name. It is collected apart from the grants, so a
        // test can show that one finished order reaches both.
        PurchaseEventsListener::Instance(GetScene())
            .onItemPurchased.Add(window, [this](const GameStoreItem& item, bool) { offered.push_back(item.id); });
        // With an e-mail and a token in place a purchase can start at once; the test for a missing
        // e-mail overwrites the first.
        state.linkedEmail = "ann@example.org";
        state.xSollaToken = "token";
    }

    const GameStoreItem& Gems() const { return shop->GetStoreItem("Gems"); }

    FakeWebShop webShop;
    PurchaseServices services{.webShop = &webShop, .webShopSettings = {"quellmor"}, .platform = Platform::WebPlay};
    Handle<ShopController> shop;
    AskingWindow& window = Root().AddChild("link e-mail").Add<AskingWindow>();
    Publisher publisher;
    std::vector<std::string> granted, offered;
};

TEST_F(WebShopPurchasesTest, WithoutALinkedEmailTheWindowAsksAndNothingStarts) {
    Load();
    // An address made only of spaces counts as missing, just like an empty one.
    for (const char* email : {"", "  "}) {
        state.linkedEmail = email;
        shop->OnRealMoneyPurchase(Gems());
        Run(0.1);
    }
    EXPECT_EQ(window.asked, 2);
    EXPECT_THAT(webShop.purchases, IsEmpty());
    EXPECT_THAT(state.trackingOrders, IsEmpty());
}

TEST_F(WebShopPurchasesTest, AnOrderIsSavedBeforeItsWindowAndGrantedOnceWhenDone) {
    Load();
    shop->OnRealMoneyPurchase(Gems());
    ASSERT_EQ(webShop.purchases.size(), 1u);
    // This refers into the fake's vector, so it is valid only until another purchase is added.
    const FakeWebShop::Purchase& purchase = webShop.purchases[0];
    // The project id comes from the web shop settings, the sku is the catalogue item's id and the
    // user token is the one in the state.
    EXPECT_EQ(purchase.projectId + " " + purchase.sku + " " + purchase.userToken, "quellmor Gems token");

    purchase.onSuccess({.orderId = 77, .token = "pay"});
    ASSERT_EQ(state.trackingOrders.size(), 1u);
    EXPECT_EQ(state.trackingOrders[0].orderId, 77);
    EXPECT_EQ(state.trackingOrders[0].itemId, "Gems");
    EXPECT_THAT(webShop.TrackedIds(), ElementsAre(77));
    EXPECT_THAT(webShop.shown, ElementsAre(77));
    // Opening the payment window grants nothing; the item waits for the order to be reported done.
    EXPECT_THAT(granted, IsEmpty());

    webShop.Done(77);
    EXPECT_THAT(state.trackingOrders, IsEmpty());
    EXPECT_THAT(granted, ElementsAre("Gems shown"));
    EXPECT_THAT(offered, ElementsAre("Gems"));
    // The status event comes before the purchase event, and the order id serves as the transaction
    // id.
    EXPECT_THAT(publisher.events, ElementsAre(R"(OrderStatusChanged {"orderId":77,"status":"done","error":""})",
                                              R"(Purchase {"itemId":"Gems","transactionId":77})"));
}

TEST_F(WebShopPurchasesTest, ARestartTracksTheSavedOrdersOfItemsThatHaveACard) {
    // Orders 5 and 7 are for the item that has a card. "Retired" is in no catalogue entry, so
    // order 6 can be kept but not tracked.
    state.trackingOrders = {{5, "Gems"}, {6, "Retired"}, {7, "Gems"}};
    EXPECT_THAT(webShop.tracked, IsEmpty());
    Load();
    EXPECT_THAT(webShop.TrackedIds(), ElementsAre(5, 7));

    webShop.Done(7);
    EXPECT_THAT(granted, ElementsAre("Gems shown"));
    // Order 7 is gone, which leaves 5 and 6, so index 1 is the order without a card.
    ASSERT_EQ(state.trackingOrders.size(), 2u);
    EXPECT_EQ(state.trackingOrders[1].orderId, 6);

    // At the next load the granted order is not tracked again; the one without a card stays saved.
    shop->OnGameLoaded();
    EXPECT_THAT(webShop.TrackedIds(), ElementsAre(5));
    EXPECT_THAT(granted, ElementsAre("Gems shown"));
}

TEST_F(WebShopPurchasesTest, AWebShopErrorOnlyWarnsAndKeepsTheOrder) {
    Log::Capture log;
    state.trackingOrders = {{5, "Gems"}};
    Load();
    // Called directly and not through Fail, so the fake keeps its tracking entry; only the
    // handling of the error is under test.
    webShop.tracked[0].onError({"UnknownStatus", "The order's status is held"});
    // Order 5 came from the save and was not opened in this run. It does not stop the same item's
    // button from asking for a new order.
    shop->OnRealMoneyPurchase(Gems());
    Run(0.1);
    webShop.purchases[0].onError({"InvalidToken", "expired"});
    // The one order left is 5: an unknown status does not drop it, and the failed opening added
    // none.
    EXPECT_EQ(state.trackingOrders.size(), 1u);
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_THAT(
        log.Take(Log::Level::Warning),
        ElementsAre(testing::HasSubstr("HandleError error=UnknownStatus message=The order's status is held"),
                    testing::HasSubstr("HandleError error=InvalidToken message=expired")));
}

TEST_F(WebShopPurchasesTest, ACancelledOrderIsNoLongerSaved) {
    Log::Capture log;
    // Both orders are for the same item, so the cancellation has to remove by order id and not by
    // item.
    state.trackingOrders = {{5, "Gems"}, {6, "Gems"}};
    Load();
    webShop.Fail(5, {"OrderCanceled", "The order was cancelled"});
    ASSERT_EQ(state.trackingOrders.size(), 1u);
    EXPECT_EQ(state.trackingOrders[0].orderId, 6);
    EXPECT_THAT(granted, IsEmpty());
    // The next launch has nothing to ask after for it.
    shop->OnGameLoaded();
    EXPECT_THAT(webShop.TrackedIds(), ElementsAre(6));
    EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(testing::HasSubstr("error=OrderCanceled")));
}

TEST_F(WebShopPurchasesTest, OpeningSavesAndAGrantIsWrittenAtOnce) {
    Load();
    // Gives a save caused by loading time to go out, so that the pending flag below speaks for the
    // order alone.
    Run(6);
    shop->OnRealMoneyPurchase(Gems());
    ASSERT_FALSE(Rules().SavePending());
    webShop.purchases[0].onSuccess({.orderId = 77, .token = "pay"});
    // Opening an order only marks the state for the next periodic save, unlike the grant further
    // down.
    EXPECT_TRUE(Rules().SavePending());

    webShop.Done(77);
    // Not left for the next check: a game killed now must not find the order still tracked at its next launch.
    EXPECT_FALSE(Rules().SavePending());
    EXPECT_THAT(granted, ElementsAre("Gems shown"));
}

TEST_F(WebShopPurchasesTest, TheMoneyButtonShowsTheOpenOrderAgainAndOpensOneAtATime) {
    Log::Capture log;
    Load();
    // Tapped again in a later frame, while the web shop has not answered yet.
    shop->OnRealMoneyPurchase(Gems());
    Run(0.5);
    shop->OnRealMoneyPurchase(Gems());
    // Frames have passed between the two taps, so it is the unanswered request that holds the
    // second one back.
    ASSERT_EQ(webShop.purchases.size(), 1u);
    webShop.purchases[0].onSuccess({.orderId = 77, .token = "pay"});
    EXPECT_THAT(webShop.shown, ElementsAre(77));

    // Declined or closed, the order is still open: the button shows it again.
    Run(0.1);
    shop->OnRealMoneyPurchase(Gems());
    EXPECT_EQ(webShop.purchases.size(), 1u);
    // The second 77 is the same order shown again, without another request to the web shop.
    EXPECT_THAT(webShop.shown, ElementsAre(77, 77));

    // Cancelled, it can never be done, and the next tap opens a new order.
    webShop.Fail(77, {"OrderCanceled", "The order was cancelled"});
    EXPECT_THAT(state.trackingOrders, IsEmpty());
    // A cancellation waits for the next periodic save, whereas a grant is written at once.
    EXPECT_TRUE(Rules().SavePending());
    // Only the status event is published; a Purchase event would mean that the item had been
    // granted.
    EXPECT_THAT(publisher.events, ElementsAre(R"(OrderStatusChanged {"orderId":77,"status":"canceled",)"
                                              R"("error":"The order was cancelled"})"));
    Run(0.1);
    shop->OnRealMoneyPurchase(Gems());
    ASSERT_EQ(webShop.purchases.size(), 2u);
    // A failed opening frees the button too.
    webShop.purchases[1].onError({"NetworkError", "down"});
    Run(0.1);
    shop->OnRealMoneyPurchase(Gems());
    EXPECT_EQ(webShop.purchases.size(), 3u);
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_THAT(log.Take(Log::Level::Warning),
                ElementsAre(testing::HasSubstr("error=OrderCanceled"), testing::HasSubstr("error=NetworkError")));
}

}  // namespace
}  // namespace quellmor
