/*
 * Drives the shop screen with small made-up catalogues and checks balances, daily limits, the
 * batch popup and the events that purchases raise. Build must run first in each test: it installs
 * the catalogue, creates the screens and hooks the listeners that fill bought, paid, rewardsShown
 * and errors. Tests then set the balance in state, act through card buttons, the popup or the
 * rules, and compare the state with those records. Presses are followed by a frame or a short run
 * before the result is read.
 */
#include "core/events/EventHubs.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/GameResetHandler.h"
#include "economy/shop/ShopScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

// Has no gem price, and a goldLimit of 0 means no daily limit.
GameStoreItem Potions(float goldPrice, int goldLimit, bool batch) {
    return {.id = "Potion",
            .type = GameStoreItemType::PotionPacks,
            .icon = "items/HealthPotion",
            .batchPurchase = batch,
            .goldPrice = goldPrice,
            .goldPurchaseLimit = goldLimit,
            .localizedNameKey = "Test.Name",
            .localizedDescriptionKey = "Test.Name",
            .grantItems = {{.type = GrantItemType::Item, .itemId = "Potion", .value = 1}}};
}

GameStoreItem Scrolls(float gemPrice, int gemLimit) {
    return {.id = "Scroll",
            .type = GameStoreItemType::SoulShop,
            .icon = "items/SilverKey",
            .batchPurchase = true,
            .gemPrice = gemPrice,
            .gemPurchaseLimit = gemLimit,
            .localizedNameKey = "Test.Name",
            .localizedDescriptionKey = "Test.Name"};
}

class ShopTest : public ScreenTest {
protected:
    void Build(std::vector<GameStoreItem> items) {
        // The catalogue has to be in place before the screens are created, and the listeners need
        // the shop to exist because its owner is what they are registered with.
        configuration.catalogItemCollection.items = std::move(items);
        AddText("Test.Name", "Goods");
        shop = AddShopScreens(Root(), Rules());
        auto& purchases = ShopEventsListener::Instance(GetScene());
        purchases.onItemsPurchased.Add(shop->Owner(), [this](const std::vector<GameStoreItem>& units, bool shown) {
            bought.push_back(static_cast<int>(units.size()));
            rewardsShown.push_back(shown);
        });
        purchases.onItemPurchased.Add(shop->Owner(), [this](const GameStoreItem&, bool) { bought.push_back(1); });
        PurchaseEventsListener::Instance(GetScene())
            .onItemPurchased.Add(shop->Owner(),
                                 [this](const GameStoreItem& item, bool) { paid.push_back(item.id); });
        Rules().onError.Add(shop->Owner(), [this](const std::string& error) { errors.push_back(error); });
        // Half a second is run after opening so that tests start from a screen that has settled.
        shop->Open();
        Run(0.5);
    }

    // An index beyond the cards throws instead of reading out of bounds.
    CatalogItemComponent& Card(std::size_t index = 0) const { return *shop->components.at(index); }
    void Press(CatalogItemComponent::ButtonIndex button, std::size_t card = 0) const {
        Card(card).buttons[button]->onClick.Raise();
    }
    std::string Counter(CatalogItemComponent::LimitIndex limit, std::size_t card = 0) const {
        return Card(card).limitValues[limit]->Text();
    }

    Handle<ShopController> shop;
    // One entry per purchase event, holding its number of units: a batch of three adds a single 3,
    // not three entries.
    std::vector<int> bought;
    /// What reached the offers' purchase events.
    std::vector<std::string> paid;
    // Filled by the multi-unit event alone; the single-item event leaves it untouched.
    std::vector<bool> rewardsShown;
    std::vector<std::string> errors;
};

// With 950 gold at 100 the count is 9. With 50 gold it would be 0 and is raised to 1. Two of three
// used leaves 1, and three of three would leave 0 but still gives 1, so the result alone does not
// say that a purchase will succeed.
TEST_F(ShopTest, TheCountIsWhatTheBalanceAndTheDaysLimitAllowAndAtLeastOne) {
    struct Case {
        std::int64_t gold;
        float price;
        int limit;
        int used;
        int count;
    };
    const Case cases[] = {
        {950, 100, 0, 0, 9}, {50, 100, 0, 0, 1},  {100000, 100, 0, 0, 1000},
        {950, 100, 3, 2, 1}, {950, 100, 3, 3, 1},
    };
    Build({});
    for (const Case& c : cases) {
        state.balanceGold = c.gold;
        // UpdateLimit adds to what is already recorded, so without this reset the used counts of
        // earlier cases would pile up.
        state.shopLimits = {};
        state.shopLimits.UpdateLimit("Potion", GameCurrency::Gold, c.used);
        EXPECT_EQ(shop->GetMaxAvailableItemsCountForPurchase(Potions(c.price, c.limit, true), GameCurrency::Gold),
                  c.count)
            << c.gold << " gold, " << c.used << " of " << c.limit;
    }
}

TEST_F(ShopTest, AGoldLimitCountsEachUnitAndRefusesOnceItIsUsedUp) {
    Build({Potions(100, 3, false)});
    state.balanceGold = 1000;
    state.shopLimits.UpdateLimit("Potion", GameCurrency::Gold, 2);
    // The limit was written straight into the state, so the card has to be told to show it.
    shop->UpdateCatalogItemComponents();
    EXPECT_EQ(Counter(CatalogItemComponent::GoldLimit), "2/3");

    Press(CatalogItemComponent::Gold);
    Frame();
    EXPECT_EQ(state.balanceGold, 900);
    EXPECT_EQ(Counter(CatalogItemComponent::GoldLimit), "3/3");
    EXPECT_THAT(bought, ElementsAre(1));

    Press(CatalogItemComponent::Gold);
    Frame();
    EXPECT_EQ(state.balanceGold, 900);
    EXPECT_THAT(bought, ElementsAre(1));
    EXPECT_EQ(errors, std::vector<std::string>{Rules().localization.GetLocalized("Errors.PurchaseLimitExceeded")});

    // The reset both empties the stored limits and refreshes the counter, with no frame in
    // between.
    GameResetEventListener::Instance(GetScene()).OnGameReset();
    EXPECT_EQ(Counter(CatalogItemComponent::GoldLimit), "0/3");
    EXPECT_THAT(state.shopLimits.limits, IsEmpty());
}

TEST_F(ShopTest, TwoTapsInOneFrameBuyOnce) {
    Build({Potions(100, 0, false)});
    state.balanceGold = 1000;
    Press(CatalogItemComponent::Gold);
    Press(CatalogItemComponent::Gold);
    Frame();
    // The button works again after a frame. Three presses therefore make two purchases, and 1000 -
    // 2 * 100 leaves 800.
    Press(CatalogItemComponent::Gold);
    Frame();
    EXPECT_EQ(state.balanceGold, 800);
    EXPECT_THAT(bought, ElementsAre(1, 1));
}

TEST_F(ShopTest, TheBatchPopupOffersWhatCanBeBoughtAndPaysOnceForTheChosenCount) {
    Build({Potions(12.5f, 0, true)});
    state.balanceGold = 950;
    Press(CatalogItemComponent::Gold);
    Run(0.5);
    BatchPurchaseController& batch = *shop->batchPurchaseController;
    ASSERT_TRUE(batch.IsOpen());
    // The balance would pay for over 70 units at this price, so 20 is the popup's own cap and not
    // what the gold allows.
    EXPECT_EQ(batch.countRange.max, 20);
    EXPECT_EQ(batch.prices[0]->Text(), "12");
    batch.countInputField->SetText("2");
    EXPECT_EQ(batch.Count(), 2);
    EXPECT_EQ(batch.prices[0]->Text(), "25");
    // A typed count above the range is written back into the field as the maximum.
    batch.countInputField->SetText("99");
    EXPECT_EQ(batch.countInputField->Text(), "20");

    batch.countSlider->SetValue(3);
    batch.OnGoldPurchase();
    // The second call comes before the popup has closed and must not charge again.
    batch.OnGoldPurchase();
    Run(0.5);
    EXPECT_FALSE(batch.IsOpen());
    // Each unit is charged 12 whole gold, so three cost 36 and leave 914, although 3 * 12.5 is
    // 37.5.
    EXPECT_EQ(state.balanceGold, 950 - 3 * 12);
    EXPECT_THAT(bought, ElementsAre(3));
}

TEST_F(ShopTest, AGemBatchSkipsTheUnitsThatTheBalanceNoLongerPays) {
    Build({Scrolls(10, 0)});
    int shortages = 0;
    Rules().onGemsInsufficientBalance.Add(shop->Owner(), [&shortages] { ++shortages; });
    state.balanceGems = 35;
    // Asks for five at 10 gems with 35 in hand. Three are paid and leave 5, and the other two each
    // report a shortage. The batch still raises one purchase event with three units, and the
    // offer's own event once.
    shop->PurchaseGemItem(Card().Item(), 5, false, true, true);
    EXPECT_EQ(state.balanceGems, 5);
    EXPECT_THAT(bought, ElementsAre(3));
    EXPECT_EQ(shortages, 2);
    EXPECT_EQ(playFab.Answer<WritePlayerEventRequest>().EventName, "Purchase");
    EXPECT_THAT(paid, ElementsAre("Scroll"));
}

TEST_F(ShopTest, TheBattleBuysOnePotionQuietlyAndNothingThatTheShopLacks) {
    Build({Potions(100, 3, true)});
    state.balanceGold = 1000;
    // This id is not in the catalogue built above, so the call must change nothing and must not
    // throw.
    Rules().PurchaseItem("Scroll", false, false, false);
    Rules().PurchaseItem("Potion", false, false, false);
    EXPECT_EQ(state.balanceGold, 900);
    EXPECT_THAT(bought, ElementsAre(1));
    EXPECT_THAT(rewardsShown, ElementsAre(false));
    EXPECT_EQ(playFab.Waiting<WritePlayerEventRequest>(), 0);
    // The offer allows batches, yet a purchase through the rules goes straight through without the
    // popup.
    EXPECT_FALSE(shop->batchPurchaseController->IsOpen());
    EXPECT_THAT(paid, IsEmpty());

    // Once the day's limit is reached the battle stops buying without a word.
    state.shopLimits.UpdateLimit("Potion", GameCurrency::Gold, 2);
    Rules().PurchaseItem("Potion", false, false, false);
    EXPECT_EQ(state.balanceGold, 900);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ShopTest, AnUnknownStoreItemIsAnError) {
    Build({Potions(100, 0, true)});
    // Compares addresses: the result must be the catalogue's own entry and not a copy.
    EXPECT_EQ(&shop->GetStoreItem("Potion"), &configuration.catalogItemCollection.items[0]);
    EXPECT_THROW(shop->GetStoreItem("Crown"), std::invalid_argument);
}

}  // namespace
}  // namespace quellmor
