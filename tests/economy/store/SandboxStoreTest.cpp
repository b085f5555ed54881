/*
 * Covers the sandbox store from its price parser and catalogue loader to complete purchases. The
 * purchase fixture builds a store with one product in two currencies and collects the listener's
 * results in paid and failed. A purchase is settled either by the store's behaviour setting or by
 * an answer to the sheet it shows, and the tests run a frame before they read the results.
 */
#include <gmock/gmock.h>

#include "core/content/ContentError.h"
#include "core/content/GameContent.h"
#include "economy/store/StoreCatalogue.h"
#include "platform/json/Json.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Prices are kept as decimal text, and {0} in priceText is where that text goes, so 89 roubles
// shows no decimals.
SandboxStoreCatalogue OneProduct() {
    return {.currencies = {{.code = "USD", .languages = {"en"}, .priceText = "${0}"},
                           {.code = "RUB", .languages = {"ru"}, .priceText = "{0} ₽"}},
            .products = {{.storeId = "p", .storeSpecificId = "p1", .prices = {{"USD", "0.99"}, {"RUB", "89"}}}}};
}

TEST(SandboxStoreTest, PricesAreExactDecimalsToTheTenThousandth) {
    const std::pair<const char*, std::int64_t> good[] = {{"4.99", 49900}, {"449", 4490000}, {"0.0001", 1}};
    for (const auto& [text, value] : good) {
        ASSERT_TRUE(ParseDecimalPrice(text)) << text;
        EXPECT_EQ(ParseDecimalPrice(text)->tenThousandths, value) << text;
    }
    // Tenths of a thousandth become hundredths by dividing by 100: 49900 gives 499.
    EXPECT_EQ(ParseDecimalPrice("4.99")->Hundredths(), 499);
    // A fifth decimal is refused rather than rounded, and so are a comma, a sign, an exponent, a
    // leading space and a missing digit on either side of the point.
    for (const char* bad : {"", "4,99", ".5", "5.", "-1", "1.23456", "1e3", " 4"})
        EXPECT_FALSE(ParseDecimalPrice(bad)) << bad;
}

TEST(SandboxStoreTest, TheGamesCatalogueSellsEveryMappedProductAndAFaultyOneIsNamed) {
    const GameContent content = LoadContent(ContentFolder());
    const CatalogItemCollection& shop = content.configuration.catalogItemCollection;
    EXPECT_NO_THROW(LoadStoreCatalogue(ContentFolder(), shop));

    TemporaryFolder folder;
    // Holds three faults at once: a price with a comma, no RUB currency and a product the shop
    // sells but the file lacks. One error must report them all, so loading may not stop at the
    // first.
    ReplaceFile(folder.Path() / "store.json",
                R"({"currencies": [{"code": "USD", "languages": ["en"], "priceText": "${0}"}],
                    "products": [{"storeId": "org.quellmor.gems.small", "storeSpecificId": "s",
                                  "prices": {"USD": "0,99"}}]})");
    try {
        LoadStoreCatalogue(folder.Path(), shop);
        FAIL() << "a faulty catalogue was taken";
    } catch (const ContentError& error) {
        const std::string text = error.what();
        EXPECT_THAT(text, HasSubstr("store.json: /products/0/prices/USD: \"0,99\" is not an exact decimal"));
        EXPECT_THAT(text, HasSubstr("the store must sell in RUB"));
        EXPECT_THAT(text, HasSubstr("no product org.quellmor.gems.medium, which the shop sells as GemPackMedium"));
    }
}

class SandboxStorePurchaseTest : public testing::Test, public TestEngine {
protected:
    SandboxStorePurchaseTest() {
        // The listener is set before Initialize, and the frame lets the store's replies arrive
        // before a test starts.
        store.SetListener({.onPurchaseComplete = [this](const StoreProduct& product) { paid.push_back(product); },
                           .onPurchaseFailed = [this](const StoreProduct*,
                                                      PurchaseFailureReason reason) { failed.push_back(reason); }});
        store.Initialize({});
        Frame();
    }

    // Unwraps three layers: the receipt holds Payload as a string, that string is JSON whose json
    // field is again a string, and the order id is inside it. Gives an empty string when there is
    // no id.
    static std::string OrderIdOf(const std::string& receipt) {
        const Json payload = Json::Parse(Json::Parse(receipt)["Payload"].AsString());
        const Json purchase = Json::Parse(payload["json"].AsString());
        return purchase.Find("orderId") ? purchase["orderId"].AsString() : "";
    }

    // TestEngine is a base class, so its engine is ready before this member is built from it.
    SandboxStore store{engine.replies, clock, 3, OneProduct()};
    std::vector<StoreProduct> paid;
    std::vector<PurchaseFailureReason> failed;
};

TEST_F(SandboxStorePurchaseTest, EachPaidOrderHasAFreshIdInsideItsReceiptsPayload) {
    store.behaviour = SandboxStoreBehaviour::Pay;
    store.Purchase("p");
    store.Purchase("p");
    // Changed before any frame has run, yet the first two orders keep their ids: the behaviour is
    // taken when Purchase is called, not when the result is delivered.
    store.behaviour = SandboxStoreBehaviour::PayWithoutOrderId;
    store.Purchase("p");
    Frame();
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_THAT(OrderIdOf(paid[0].receipt), testing::MatchesRegex("GPA\\.[0-9]{4}-[0-9]{4}-[0-9]{4}-[0-9]{5}"));
    EXPECT_NE(OrderIdOf(paid[0].receipt), OrderIdOf(paid[1].receipt));
    EXPECT_EQ(OrderIdOf(paid[2].receipt), "");
    EXPECT_THAT(paid[2].receipt, testing::Not(HasSubstr("GPA")));
}

TEST_F(SandboxStorePurchaseTest, TheSheetsAnswerCountsOnceAndAnotherPurchaseWaitsForIt) {
    std::vector<std::string> shown;
    Object& sheet = Root().AddChild("sheet");
    store.onShow.Add(sheet,
                     [&shown](const StoreProduct& product) { shown.push_back(product.localizedPriceString); });
    store.Purchase("p");
    // Fails as pending because the first purchase still waits for its answer. The unknown product
    // after it fails for its own reason, even with the sheet open.
    store.Purchase("p");
    store.Purchase("unknown");
    ASSERT_NE(store.Showing(), nullptr);
    store.Answer(SandboxPurchaseAnswer::Pay);
    // The first answer settles the purchase, so this one and the decline add neither a payment nor
    // a failure.
    store.Answer(SandboxPurchaseAnswer::Pay);
    store.Answer(SandboxPurchaseAnswer::Decline);
    Frame();
    EXPECT_THAT(shown, ElementsAre("$0.99"));
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_THAT(failed, ElementsAre(PurchaseFailureReason::ExistingPurchasePending,
                                    PurchaseFailureReason::ProductUnavailable));
    EXPECT_EQ(store.Showing(), nullptr);
}

TEST_F(SandboxStorePurchaseTest, ThePriceFollowsTheLanguageAndAnUnknownOneGetsTheFirstCurrency) {
    // No currency lists "de", so it falls back to USD, the first one in the catalogue.
    const std::tuple<const char*, const char*, const char*, std::int64_t> cases[] = {
        {"ru", "RUB", "89 ₽", 8900}, {"en", "USD", "$0.99", 99}, {"de", "USD", "$0.99", 99}};
    for (const auto& [language, currency, text, hundredths] : cases) {
        store.SetLanguage(language);
        // Looked up again after each language change, as the price and its text depend on the
        // language.
        const StoreProduct& product = *store.Product("p");
        EXPECT_EQ(product.isoCurrencyCode, currency) << language;
        EXPECT_EQ(product.localizedPriceString, text) << language;
        EXPECT_EQ(product.localizedPrice.Hundredths(), hundredths) << language;
    }
}

}  // namespace
}  // namespace quellmor
