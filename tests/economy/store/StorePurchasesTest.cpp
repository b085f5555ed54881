/*
 * Drives a store purchase through the shop and checks what it leaves behind: a recorder entry, a
 * grant event, a pending save, a sale report or an error. The fixture connects the shop to a
 * sandbox store and to doubles that only append to vectors, then opens it and lets the launch's
 * save go out, so a test starts with nothing pending. Tests take one of two paths: they hand
 * OnPurchaseComplete a product with a chosen receipt, or they press the card's money button and
 * run frames until the sandbox store replies. The order id found in the receipt decides whether
 * anything is recorded, granted or saved.
 */
#include "core/events/EventHubs.h"
#include "economy/shop/ShopScreen.h"
#include "platform/sandbox/SandboxStore.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using testing::Contains;
using testing::HasSubstr;

class TestAnalytics final : public Analytics {
public:
    struct Sale {
        std::string currency;
        std::int32_t amount;
        std::string itemType;
        std::string itemId;
        std::string cartType;
    };

    void ErrorEvent(AnalyticsSeverity severity, const std::string& message) override {
        errors.push_back(fmt::format("{} {}", NameOf(severity), message));
    }
    // The unnamed last argument is dropped, so no test here can assert on it.
    void BusinessEvent(const std::string& currency, std::int32_t amount, const std::string& itemType,
                       const std::string& itemId, const std::string& cartType, const std::string&) override {
        sales.push_back({currency, amount, itemType, itemId, cartType});
    }

    std::vector<std::string> errors;
    std::vector<Sale> sales;
};

// Being a Component in the scene, it also serves as the subscriber for the fixture's event
// handlers.
class TestRecorder final : public Component, public PurchaseRecorder {
public:
    void RecordPurchase(const std::string& orderId, const std::string& playFabId) override {
        entries.emplace_back(orderId, playFabId);
    }
    std::vector<std::pair<std::string, std::string>> entries;
};

// The store's language picks the currency, and {0} in priceText takes the product's price: "4.99"
// in English reads "$4.99", "449" in Russian reads "449 ₽".
SandboxStoreCatalogue Catalogue() {
    return {.currencies = {{.code = "USD", .languages = {"en"}, .priceText = "${0}"},
                           {.code = "RUB", .languages = {"ru"}, .priceText = "{0} ₽"}},
            .products = {
                {.storeId = "store.gems", .storeSpecificId = "gems", .prices = {{"USD", "4.99"}, {"RUB", "449"}}},
                {.storeId = "store.lost", .storeSpecificId = "lost", .prices = {{"USD", "1"}, {"RUB", "90"}}}}};
}

// The amount equals the store's dollar price, but the catalogue writes it as "USD 4.99" and the
// store as "$4.99", so a test can tell which of them supplied the text.
GameStoreItem Gems() {
    return {.id = "Gems",
            .type = GameStoreItemType::Gems,
            .icon = "icons/gem",
            .currencyPrice = 4.99f,
            .currency = "USD",
            .localizedNameKey = "Test.Name",
            .localizedDescriptionKey = "Test.Name",
            .grantItems = {{.type = GrantItemType::GemAmount, .value = 100}}};
}

/// The shop on its own, over the sandbox store, with the grants counted rather than made.
class StorePurchasesTest : public ScreenTest {
protected:
    StorePurchasesTest() {
        configuration.catalogItemCollection.items = {Gems()};
        // store.lost is sold by the store and known to no catalogue item.
        configuration.catalogItemCollection.googlePlayProductIdMapping = {{"store.gems", "Gems"}};
        AddText("Test.Name", "Goods");
        playFab.playerId = "PLAYER1";
        shop = AddShopScreens(Root(), Rules());
        shop->purchaseServices = &services;
        shop->purchaseRecorder = recorder;
        ShopEventsListener::Instance(GetScene())
            .onItemPurchased.Add(recorder, [this](const GameStoreItem& item, bool shown) {
                granted.push_back(item.id);
                // Checked inside the handler, so a grant raised without the flag fails whichever
                // test caused it.
                EXPECT_TRUE(shown);
            });
        Rules().onError.Add(recorder, [this](const std::string& error) { errors.push_back(error); });
        shop->InitializeStore();
        shop->Open();
        // The launch's own save goes out first.
        Run(Rules().saveStateIntervalSec + 1);
        // The run lasted one second longer than the save interval. Later tests read a pending save
        // as the purchase's doing, which holds only from this clean start.
        EXPECT_FALSE(Rules().SavePending());
    }

    // Puts the receipt on a copy, leaving the store's own product as it was. The id must be one
    // from Catalogue(), because the lookup's result is dereferenced unchecked.
    StoreProduct Bought(const std::string& storeId, std::string receipt) const {
        StoreProduct product = *store.Product(storeId);
        product.receipt = std::move(receipt);
        return product;
    }
    // Raises the click directly on the first card's button, without pointer input. No frame runs
    // here, so the caller decides whether two presses share one.
    void PressMoney() const { shop->components.at(0)->buttons[CatalogItemComponent::RealMoney]->onClick.Raise(); }

    SandboxStore store{engine.replies, clock, 7, Catalogue()};
    TestAnalytics analytics;
    // Keeps the addresses of the store and the analytics, so both are declared above it and
    // outlive it.
    PurchaseServices services{.store = &store, .analytics = &analytics};
    TestRecorder& recorder = Root().AddChild("recorder").Add<TestRecorder>();
    Handle<ShopController> shop;
    std::vector<std::string> granted;
    std::vector<std::string> errors;
};

TEST_F(StorePurchasesTest, APaidOrderIsRecordedUnderItsExactIdGrantedOnceAndReportedInHundredths) {
    // The order id sits three levels deep: Payload is a string of JSON, whose json field is again
    // a string of JSON that holds orderId. The escaping doubles at each level, and the recorded id
    // must carry none of the surrounding quotes or backslashes.
    const std::string receipt =
        R"({"Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1234-5678-9012-34567\\\"}\"}"})";
    shop->OnPurchaseComplete(Bought("store.gems", receipt));

    EXPECT_THAT(recorder.entries,
                ElementsAre(std::pair<std::string, std::string>{"GPA.1234-5678-9012-34567", "PLAYER1"}));
    EXPECT_THAT(granted, ElementsAre("Gems"));
    EXPECT_TRUE(Rules().SavePending());
    ASSERT_EQ(analytics.sales.size(), 1u);
    // 4.99 dollars are reported as 499 hundredths.
    EXPECT_EQ(analytics.sales[0].amount, 499);
    EXPECT_EQ(analytics.sales[0].currency, "USD");
    EXPECT_EQ(analytics.sales[0].itemType, "gems");
    EXPECT_EQ(analytics.sales[0].itemId, "store.gems");
    EXPECT_EQ(analytics.sales[0].cartType, "Shop");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StorePurchasesTest, AReceiptWithoutAnOrderIdGrantsRecordsAndSavesNothing) {
    // None of these yields an id: a payload without one, the prefix with nothing after it, the
    // prefix without its dot, and the prefix in lower case.
    for (const char* receipt : {R"({"Payload":"{}"})", "GPA.", "GPAX", "gpa.1234"}) {
        // Emptied on each pass, so the check below proves exactly one error per receipt.
        errors.clear();
        shop->OnPurchaseComplete(Bought("store.gems", receipt));
        EXPECT_THAT(errors, ElementsAre("Order id was not found")) << receipt;
    }
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_THAT(recorder.entries, IsEmpty());
    EXPECT_THAT(analytics.sales, IsEmpty());
    EXPECT_FALSE(Rules().SavePending());
    ASSERT_EQ(analytics.errors.size(), 4u);
    EXPECT_THAT(analytics.errors[0], HasSubstr("Info Player [PLAYER1] tried to purchase item [store.gems] but was "
                                               "not able to find GPA order id. Product: store.gems"));
}

TEST_F(StorePurchasesTest, AProductThatNoCatalogueItemSellsIsStillRecordedSavedAndReported) {
    // A bare id is accepted too; the receipt need not be JSON. The store knows this product but
    // the id mapping does not, so there is nothing to grant although the order was paid.
    shop->OnPurchaseComplete(Bought("store.lost", "GPA.1111-2222"));
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_THAT(recorder.entries, ElementsAre(std::pair<std::string, std::string>{"GPA.1111-2222", "PLAYER1"}));
    EXPECT_TRUE(Rules().SavePending());
    ASSERT_EQ(analytics.sales.size(), 1u);
    EXPECT_EQ(analytics.sales[0].amount, 100);
}

TEST_F(StorePurchasesTest, TheCardShowsTheStoresPriceAndBuysThroughItOncePerFrame) {
    CatalogItemComponent& card = *shop->components.at(0);
    EXPECT_EQ(card.currencyPrice->Text(), "$4.99");
    store.SetLanguage("ru");
    // Changing the store's language is followed by an explicit refresh, after which the card
    // carries the rouble price.
    shop->UpdateCatalogItemComponents();
    EXPECT_EQ(card.currencyPrice->Text(), "449 ₽");

    store.behaviour = SandboxStoreBehaviour::Pay;
    PressMoney();
    // No frame has run since the first press, so this one must not start a second purchase.
    PressMoney();
    Run(0.1);
    EXPECT_THAT(granted, ElementsAre("Gems"));
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_THAT(recorder.entries[0].first, testing::MatchesRegex("GPA\\.[0-9]{4}-[0-9]{4}-[0-9]{4}-[0-9]{5}"));
    ASSERT_EQ(analytics.sales.size(), 1u);
    EXPECT_EQ(analytics.sales[0].currency, "RUB");
    // The sale follows the currency the store charged in: 449 roubles become 44900 hundredths.
    EXPECT_EQ(analytics.sales[0].amount, 44900);
}

TEST_F(StorePurchasesTest, WithoutTheStoreTheCardShowsTheCataloguePrice) {
    shop->purchaseServices = nullptr;
    shop->UpdateCatalogItemComponents();
    EXPECT_EQ(shop->components.at(0)->currencyPrice->Text(), "USD 4.99");
}

TEST_F(StorePurchasesTest, AFailedPurchaseIsOnlyLogged) {
    for (const SandboxStoreBehaviour behaviour : {SandboxStoreBehaviour::Decline, SandboxStoreBehaviour::Cancel,
                                                  SandboxStoreBehaviour::PayWithoutOrderId}) {
        store.behaviour = behaviour;
        PressMoney();
        // Lets the store reply and moves the next press into a later frame.
        Run(0.1);
    }
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_THAT(recorder.entries, IsEmpty());
    const std::vector<std::string> warnings = TakeLog(Log::Level::Warning);
    EXPECT_THAT(warnings, Contains(HasSubstr("OnPurchaseFailed 'store.gems' reason=PaymentDeclined")));
    EXPECT_THAT(warnings, Contains(HasSubstr("OnPurchaseFailed 'store.gems' reason=UserCancelled")));
    // Only the purchase paid without an order id gets as far as the receipt check. The declined
    // and cancelled ones leave a warning in the log and show the player no error.
    EXPECT_THAT(errors, ElementsAre("Order id was not found"));
}

}  // namespace
}  // namespace quellmor
