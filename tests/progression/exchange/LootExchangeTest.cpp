/*
 * Tests how the loot exchange draws its daily offers and how its window trades them. The first
 * three tests call the drawing functions directly, with hand-made configurations and a seeded
 * random source; the rest use a fixture that puts the window on the game's rules, a bag and a
 * manual clock. Fixture tests call Load themselves, because some of them first plant a saved state
 * for the load to find. They then open the window, change the bag or the clock, and compare the
 * saved offers with what the window shows.
 */
#include "core/content/GameContent.h"
#include "core/time/GameResetHandler.h"
#include "core/time/TimeText.h"
#include "core/util/Collections.h"
#include "presentation/ScreenTest.h"
#include "progression/exchange/ExchangeOffers.h"
#include "progression/exchange/LootExchangeScreen.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

using enum DayOfWeek;

/// A reward of that item for the grade on every day of the week.
std::vector<ExchangeItemConfiguration> EveryDay(int grade, const std::string& itemId, int count) {
    // Rows come out in the order in which ValuesOf gives the days. The fixture replaces Tuesday's
    // row by using the day's numeric value as an index, so position and enum value have to agree.
    std::vector<ExchangeItemConfiguration> rewards;
    for (const DayOfWeek day : ValuesOf<DayOfWeek>()) rewards.push_back({grade, day, {itemId, count}});
    return rewards;
}

std::vector<std::string> Ids(const ExchangeItemDefinition& offer) {
    std::vector<std::string> ids;
    for (const ItemCountEntry& entry : offer.requiredItems) ids.push_back(entry.itemId);
    return ids;
}

TEST(ExchangeOffersTest, TheDayOfTheWeekIsTheUtcOne) {
    constexpr std::int64_t Monday = ManualClock::DefaultStart;
    // The default start is noon on a Monday, so one millisecond short of twelve hours later is
    // still Monday and a full twelve hours later is Tuesday. The case of -1 needs division that
    // rounds down: truncating -1 / DayMillis gives 0, which would name Thursday instead of
    // Wednesday.
    const std::pair<std::int64_t, DayOfWeek> cases[] = {
        {0, Thursday},
        {-1, Wednesday},
        {Monday, DayOfWeek::Monday},
        {Monday + 12 * Utils::HourMillis - 1, DayOfWeek::Monday},
        {Monday + 12 * Utils::HourMillis, Tuesday},
        {Monday + 6 * Utils::DayMillis, Sunday},
    };
    for (const auto& [millis, day] : cases) EXPECT_EQ(LootExchange::UtcDayOfWeek(millis), day) << millis;
}

TEST(ExchangeOffersTest, EachGradeAsksForItsCountOfDifferentResourcesForTheDaysReward) {
    // A resourcesCounts row reads grade, units of each resource, number of different resources, so
    // grade 1 wants 20 units each of three out of the four. The reward rows mix grades and days,
    // so a pick by position, by grade alone or by day alone would return a wrong reward.
    LootExchangeConfiguration configuration{.resourceItems = {"WildFang", "GlowCap", "IronShard", "AmberResin"},
                                            .resourcesCounts = {{0, 10, 2}, {1, 20, 3}},
                                            .exchangeConfigurations = {{0, Friday, {"BronzeKey", 1}},
                                                                       {1, Monday, {"GoldKey", 9}},
                                                                       {0, Monday, {"SilverKey", 2}},
                                                                       {1, Friday, {"GemInventoryItem", 5}}}};
    Random random(11);
    // One generator runs through all twenty rounds, so later rounds draw from new random numbers
    // while the fixed seed keeps the test repeatable.
    for (int round = 0; round < 20; ++round) {
        std::vector<ExchangeItemDefinition> offers;
        LootExchange::DrawOffers(configuration, Monday, random, offers);
        // The loop below indexes the offers by grade, so a wrong count has to stop the test here.
        ASSERT_EQ(offers.size(), 2u);
        for (const int grade : {0, 1}) {
            const ExchangeItemDefinition& offer = offers[static_cast<std::size_t>(grade)];
            EXPECT_EQ(offer.grade, grade);
            EXPECT_EQ(offer.requiredItems.size(), grade == 0 ? 2u : 3u);
            // Equal lists mean that removing duplicates took nothing out, so no resource is asked
            // for twice.
            EXPECT_EQ(Utils::Unique(Ids(offer)), Ids(offer));
            for (const ItemCountEntry& entry : offer.requiredItems)
                EXPECT_EQ(entry.itemCount, grade == 0 ? 10 : 20);
        }
        EXPECT_EQ(offers[0].rewardItem.itemId, "SilverKey");
        EXPECT_EQ(offers[1].rewardItem.itemId, "GoldKey");
    }
}

TEST(ExchangeOffersTest, ADrawThatCannotBeMadeIsReportedAndKeepsTheGradesBeforeIt) {
    LootExchangeConfiguration configuration{.resourceItems = {"WildFang", "GlowCap", "WildFang"},
                                            .resourcesCounts = {{0, 5, 2}, {1, 5, 2}},
                                            .exchangeConfigurations = EveryDay(0, "BronzeKey", 1)};
    Random random(1);
    // Five blank offers go in and one is left after the failed draw: the old contents are dropped,
    // grade 0 is added, then grade 1 throws for want of a reward row.
    std::vector<ExchangeItemDefinition> offers(5);
    try {
        LootExchange::DrawOffers(configuration, Saturday, random, offers);
        ADD_FAILURE() << "grade 1 has no reward";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(
            error.what(),
            "[LootExchangeController] ExchangeItemConfiguration not found for grade=1 and dayOfWeek=Saturday");
    }
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].grade, 0);

    // Two ids, one of them twice, make two different resources and not three.
    configuration.resourcesCounts = {{0, 5, 3}};
    EXPECT_THROW(LootExchange::DrawOffers(configuration, Saturday, random, offers), std::invalid_argument);
}

/// The window on the game's own content, with one offer of two resources a day for two bronze keys, or silver
/// keys on Tuesdays.
class LootExchangeTest : public GameTest {
protected:
    LootExchangeTest() {
        configuration = OwnContent().configuration;
        localization = OwnContent().localization;
        LootExchangeConfiguration& exchange = configuration.lootExchangeConfiguration;
        exchange.resourceItems = {"WildFang", "GlowCap", "IronShard"};
        // Grade 0 alone has offers here: 5 units each of two resources out of three. The pick is
        // random, so the tests read the ids from the offer instead of naming them.
        exchange.resourcesCounts = {{0, 5, 2}};
        exchange.exchangeConfigurations = EveryDay(0, "BronzeKey", 2);
        exchange.exchangeConfigurations[static_cast<std::size_t>(Tuesday)] = {0, Tuesday, {"SilverKey", 1}};
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        window = AddLootExchangeScreen(Root(), Rules());
        // Messages raised through onError are collected, so a test can require silence or an exact
        // text.
        Rules().onError.Add(window->Owner(), [this](const std::string& error) { errors.push_back(error); });
    }

    void OpenWindow() {
        window->Open();
        Run(0.5);
    }

    const ExchangeItemDefinition& Offer() const { return state.exchangeItems.at(0); }
    ExchangeItem& View() const { return *window->ExchangeItems().at(0); }
    bool CanTrade() const { return View().exchangeButton->Interactable(); }
    void GiveResources(int count) {
        // Gives count units of each required resource, not count in total: 5 pays for one trade
        // and 10 for two.
        for (const ItemCountEntry& entry : Offer().requiredItems) Give(entry.itemId, count);
    }
    int Owned(std::size_t index) { return Bag().GetItemsCount(Offer().requiredItems.at(index).itemId); }

    Handle<LootExchangeController> window;
    std::vector<std::string> errors;
};

TEST_F(LootExchangeTest, TheFirstLoadDrawsAnOfferForEachGrade) {
    Load();
    ASSERT_EQ(state.exchangeItems.size(), 1u);
    EXPECT_EQ(Offer().rewardItem.itemId, "BronzeKey");
    EXPECT_EQ(Offer().requiredItems.size(), 2u);
}

TEST_F(LootExchangeTest, SavedOffersStayWhenTheGameLoads) {
    // The saved offer asks for a resource that the configuration doesn't list, so a fresh draw
    // could not produce it. With a single resource, the second container and the first plus sign
    // have nothing to show.
    state.exchangeItems = {{.grade = 0, .requiredItems = {{"SpiderSilk", 3}}, .rewardItem = {"GoldKey", 1}}};
    Load();
    OpenWindow();
    EXPECT_EQ(Offer().requiredItems.at(0).itemId, "SpiderSilk");
    EXPECT_FALSE(View().requiredItemContainers.at(1)->Active());
    EXPECT_FALSE(View().plusSigns.at(0)->Active());
}

TEST_F(LootExchangeTest, ANewDayAtLoadReplacesTheSavedOffers) {
    // This date is not the clock's day, so the planted GoldKey offer gives way to a fresh draw
    // with Monday's BronzeKey.
    state.date = "2026-01-04";
    state.exchangeItems = {{.grade = 0, .requiredItems = {{"SpiderSilk", 3}}, .rewardItem = {"GoldKey", 1}}};
    Load();
    Frame();
    ASSERT_EQ(state.exchangeItems.size(), 1u);
    EXPECT_EQ(Offer().rewardItem.itemId, "BronzeKey");
    EXPECT_EQ(Offer().requiredItems.size(), 2u);
}

TEST_F(LootExchangeTest, OwningExactlyEnoughTradesOnceAndTwiceAsMuchTwice) {
    Load();
    OpenWindow();
    EXPECT_FALSE(CanTrade());
    EXPECT_EQ(View().playerItemsCount.at(0)->args, TextArguments{"0"});

    // Five of each is exactly one price. The trade takes both down to 0 and pays two keys, and the
    // button has to go dead again.
    GiveResources(5);
    Run(0.5);
    EXPECT_EQ(View().playerItemsCount.at(1)->args, TextArguments{"5"});
    EXPECT_TRUE(View().existingItemCheckSign.at(1)->Active());
    ASSERT_TRUE(CanTrade());
    View().exchangeButton->Click();
    Run(0.5);
    EXPECT_EQ(Owned(0), 0);
    EXPECT_EQ(Owned(1), 0);
    EXPECT_EQ(Bag().GetItemsCount("BronzeKey"), 2);
    EXPECT_FALSE(CanTrade());
    EXPECT_TRUE(Rules().SavePending());

    // Ten of each covers two trades, 10 - 5 - 5 = 0, and brings the keys from 2 to 2 + 2 * 2 = 6.
    // Each round first runs half a second, so the button reflects the bag as the previous trade
    // left it.
    GiveResources(10);
    for (int trade = 0; trade < 2; ++trade) {
        Run(0.5);
        ASSERT_TRUE(CanTrade()) << trade;
        View().exchangeButton->Click();
    }
    Run(0.5);
    EXPECT_EQ(Bag().GetItemsCount("BronzeKey"), 6);
    EXPECT_FALSE(CanTrade());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LootExchangeTest, ClosingTheWindowLeavesEveryoneElsesListenersAlone) {
    Load();
    // So many listeners of others hear awards that the window's number among those of removals names one.
    constexpr int Others = 60;
    int heard = 0;
    Object& other = Root().AddChild("other screens");
    for (int listener = 0; listener < Others; ++listener)
        Rules().onItemAwarded.Add(other, [&heard](const ItemPtr&) { ++heard; });
    for (int round = 0; round < 2; ++round) {
        OpenWindow();
        window->Close();
        Run(0.5);
    }
    // One award reaches each of the other listeners once, so the total equals their number. A
    // lower total would mean that closing the window removed one of theirs.
    Give(Offer().requiredItems.at(0).itemId, 3);
    EXPECT_EQ(heard, Others);
    // Nor does the closed window hear the bag any more.
    EXPECT_EQ(View().playerItemsCount.at(0)->args, TextArguments{"0"});
}

TEST_F(LootExchangeTest, TheExchangeChecksTheBagEvenWhenTheButtonLetsItThrough) {
    Load();
    OpenWindow();
    Give(Offer().requiredItems.at(0).itemId, 5);
    Give(Offer().requiredItems.at(1).itemId, 4);
    // The bag is one unit short of the second resource, so the handler is called directly instead
    // of through the button. The first resource must not be taken before the second is checked:
    // the counts stay at 5 and 4.
    window->OnExchangeClicked(View());
    EXPECT_THAT(errors, ElementsAre("You can't afford that yet"));
    EXPECT_EQ(Owned(0), 5);
    EXPECT_EQ(Owned(1), 4);
    EXPECT_EQ(Bag().GetItemsCount("BronzeKey"), 0);
    EXPECT_FALSE(CanTrade());
}

TEST_F(LootExchangeTest, ADailyResetWhileOpenDrawsTheNewDaysOfferAndShowsItAtOnce) {
    Load();
    OpenWindow();
    // Noon on Monday plus a day is noon on Tuesday, the day with the SilverKey row. No frame runs
    // between the reset and the checks, so the offer has to be drawn and shown within the
    // OnGameReset call.
    clock.Set(ManualClock::DefaultStart + Utils::DayMillis);
    GameResetEventListener::Instance(GetScene()).OnGameReset();
    EXPECT_EQ(Offer().rewardItem.itemId, "SilverKey");
    EXPECT_EQ(View().Definition().rewardItem.itemId, "SilverKey");
    EXPECT_EQ(Ids(View().Definition()), Ids(Offer()));
}

TEST_F(LootExchangeTest, TheGreetingCountsTheLargestWholeUnitToLocalMidnight) {
    Load();
    OpenWindow();
    // Midnight as a local clock reads it; subtracting the offset turns it into UTC. With two hours
    // of offset and 3h20m left, the clock stands at 18:40 UTC, which is 20:40 local, and the text
    // drops the 20 minutes.
    const std::int64_t localMidnight = ManualClock::DefaultStart + 12 * Utils::HourMillis;
    clock.localOffset = 2 * Utils::HourMillis;
    for (const auto& [left, text] : {std::pair(3 * Utils::HourMillis + 20 * Utils::MinuteMillis, "3h"),
                                     std::pair(59 * Utils::Millis, "59s")}) {
        clock.Set(localMidnight - clock.localOffset - left);
        // The clock jumps without telling the window, so a little over a second passes for the
        // greeting to refresh.
        Run(1.1);
        EXPECT_EQ(window->exchangeGreeting->args, TextArguments{text});
    }
}

}  // namespace
}  // namespace quellmor
