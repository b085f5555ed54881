/*
 * Drives the rules service through awards, payments, removals, fusing, launch and error handling,
 * and checks both the state it leaves and what it announces. The fixture's constructor subscribes
 * to the service's events and the hubs of the scene, and each event adds a labelled line to one
 * shared list. Tests read that list through Heard, so the order of announcements across different
 * events is part of what they check. Whether a save was requested is checked apart, with
 * SavePending.
 */
#include <gmock/gmock.h>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps a line for each announcement of the rules service and its hubs.
class RulesTest : public GameTest {
protected:
    RulesTest() {
        auto& balances = BalanceEventListeners::Instance(GetScene());
        auto& items = InventoryItemEventHandler::Instance(GetScene());
        Record(rules.onGoldAwarded, "gold+");
        Record(rules.onGoldConsumed, "gold-");
        Record(rules.onGemAwarded, "gems+");
        Record(rules.onGemConsumed, "gems-");
        Record(rules.onExpAwarded, "exp+");
        Record(rules.onGoldInsufficientBalance, "no gold");
        Record(rules.onGemsInsufficientBalance, "no gems");
        Record(rules.onError, "error ");
        Record(balances.onArenaCoinsAwarded, "coins+");
        Record(balances.onArenaCoinsConsumed, "coins-");
        Record(balances.onEmblemPointsAwarded, "emblem+");
        Record(items.OnItemAwarded, "+");
        Record(items.OnItemRemoved, "-");
    }

    // Hands over the lines and empties the list, so each check sees only what was announced since
    // the previous one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    OfflineGameService& rules = Rules();
    std::vector<std::string> heard;

private:
    // The text is made while the event is running, so it holds the count at that moment even if
    // the stack changes later.
    static std::string Text(const ItemPtr& item) { return fmt::format("{} {}", item->count, item->id); }
    static std::string Text(const auto& value) { return fmt::format("{}", value); }

    template <class... Args>
    void Record(Event<Args...>& event, std::string label) {
        // The fold appends each argument's text to the label without a separator, so the label
        // gold+ and the amount 7 give gold+7. Labels that need a space bring their own.
        event.Add(Root(), [this, label](Args... args) { heard.push_back((label + ... + Text(args))); });
    }
};

// The three flags of AwardGold credit the balance, announce the award and request a save, in that
// order. Only the 100 is credited, only the 7 is announced and the 9 does nothing but leave a save
// pending. AwardExp has just the save flag and does the other two regardless.
TEST_F(RulesTest, EachFlagOfAnAwardDoesOneThing) {
    rules.AwardGold(100, true, false, false);
    rules.AwardGold(7, false, true, false);
    rules.AwardExp(3, false);
    EXPECT_FALSE(rules.SavePending());
    rules.AwardGold(9, false, false, true);

    EXPECT_TRUE(rules.SavePending());
    EXPECT_EQ(state.balanceGold, 100);
    EXPECT_EQ(state.experience, 3);
    EXPECT_THAT(Heard(), ElementsAre("gold+7", "exp+3"));
}

TEST_F(RulesTest, AmountsSaturate) {
    constexpr auto Most = std::numeric_limits<std::int64_t>::max();
    // One below the maximum, so adding any more than 1 would overflow without the clamp.
    state.balanceGold = Most - 1;
    rules.AwardGold(Most, true, false, false);
    EXPECT_EQ(state.balanceGold, Most);
    configuration.skillUpgradeBasePrice = Most / 2;
    EXPECT_EQ(rules.GetSkillUpgradePrice(3), Most);
}

TEST_F(RulesTest, ConsumingNeedsTheWholeAmountAndNeverSaves) {
    AddText("Errors.Balance.InsufficientFunds", "Too poor");
    const struct {
        GameCurrency currency;
        // A reference into the game state, so setting it in the loop changes the very balance that
        // the service charges.
        std::int64_t& balance;
        const char* refusal;
        const char* payment;
    } cases[] = {{GameCurrency::Gold, state.balanceGold, "no gold", "gold-10"},
                 {GameCurrency::Gem, state.balanceGems, "no gems", "gems-10"},
                 {GameCurrency::ArenaCoins, state.balanceArenaCoins, "error Too poor", "coins-10"}};
    for (const auto& [currency, balance, refusal, payment] : cases) {
        balance = 10;
        // With the last argument false a refusal is silent. That is why the two refused attempts
        // leave only one line, and the balance must still be 10 for the payment that follows.
        EXPECT_FALSE(rules.TryConsumeCurrency(11, currency, false));
        EXPECT_FALSE(rules.TryConsumeCurrency(11, currency, true));
        EXPECT_TRUE(rules.TryConsumeCurrency(10, currency, true));
        EXPECT_EQ(balance, 0);
        EXPECT_THAT(Heard(), ElementsAre(refusal, payment));
    }
    // Ads are not a balance that can be charged, so even an amount of 0 is refused.
    EXPECT_FALSE(rules.TryConsumeCurrency(0, GameCurrency::Ads, true));
    EXPECT_FALSE(rules.SavePending());
}

TEST_F(RulesTest, CurrencyItemsBecomeBalances) {
    int count = 0;
    // The amounts 1 to 4 all differ, so a currency credited to the wrong balance would show.
    for (const char* id : {"GoldInventoryItem", "GemInventoryItem", "ArenaCoins", "EmblemPoints"})
        Give(id, ++count);
    EXPECT_THAT(Heard(), ElementsAre("gold+1", "gems+2", "coins+3", "emblem+4"));
    EXPECT_THAT(
        (std::array{state.balanceGold, state.balanceGems, state.balanceArenaCoins, state.arenaEmblemPoints}),
        ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Bag().items, IsEmpty());
}

TEST_F(RulesTest, AnAwardAnnouncesEachStackAndLeavesTheCallersItemAlone) {
    rules.OnGameLoadingCompleted();
    Give("Potion", 90);
    const ItemPtr more = NewItem("Potion", 30);
    rules.AwardItem(*more, true);
    // The announcement carries the size of the stack after the award, not the amount added. Of the
    // 30, 10 fill the stack of 90 up to 100 and 20 open a new one.
    EXPECT_THAT(Heard(), ElementsAre("+90 Potion", "+100 Potion", "+20 Potion"));
    EXPECT_EQ(more->count, 30);
    EXPECT_TRUE(rules.SavePending());
}

TEST_F(RulesTest, TheHerosStatsAreRebuiltWithTheNewClothInTheBag) {
    // Counting the hats inside the listener shows what the bag holds at the moment the stats are
    // rebuilt.
    HeroStatsEventsListener::Instance(GetScene()).onHeroStatsChanged.Add(Root(), [&] {
        heard.push_back(fmt::format("hats {}", Bag().GetItemsCount("PartyHat")));
    });
    Give("Sword");
    Give("PartyHat");
    // The sword causes no rebuild, as it is not yet worn. The hat is in the bag before the stats
    // are rebuilt, and its own award is announced only after that.
    EXPECT_THAT(Heard(), ElementsAre("+1 Sword", "hats 1", "+1 PartyHat"));
}

TEST_F(RulesTest, ARemovalAnnouncesWhatWent) {
    const ItemPtr stack = Give("Potion", 9);
    // A new potion has a uuid of its own, so it matches no stack in the bag although the id is the
    // same. Nothing is removed, and then no save is requested either, even with the flag set.
    rules.RemoveItem(*NewItem("Potion"), true);
    rules.RemoveItems("Sword", 1, true);
    EXPECT_FALSE(rules.SavePending());

    // The copy with a count of 2 stands for the stack in the bag, so only 2 are taken from it.
    // After 3 more have gone by id, 9 - 2 - 3 = 4 are left for the last call.
    rules.RemoveItem(*Item::Of(*stack, 2), false);
    rules.RemoveItems("Potion", 3, false);
    rules.RemoveItem(*stack, true);
    EXPECT_THAT(Heard(), ElementsAre("+9 Potion", "-2 Potion", "-3 Potion", "-4 Potion"));
    EXPECT_THAT(Bag().items, IsEmpty());
    EXPECT_TRUE(rules.SavePending());
}

// Below Legendary, fusing raises the quality by one step and leaves the stars alone; at Legendary
// it adds a star. The result starts again at level 1 even though the swords were raised to 4.
TEST_F(RulesTest, FusingRaisesTheQualityAndThenTheStars) {
    using enum Quality;
    const struct {
        Quality quality;
        int stars;
        bool equipped;
        Quality fusedQuality;
        int fusedStars;
    } cases[] = {
        {Common, 0, false, Uncommon, 0}, {Epic, 0, true, Legendary, 0}, {Legendary, 2, false, Legendary, 3}};
    for (const auto& [quality, stars, equipped, fusedQuality, fusedStars] : cases) {
        Bag().items.clear();
        for (int i = 0; i < 3; ++i) {
            const ItemPtr sword = Give("Sword");
            sword->quality = quality;
            sword->starLevel = stars;
            rules.UpgradeItem(*sword, 4);
        }
        // Only the middle sword is worn, so the result must take over the tag from any of the
        // three and not just from the first.
        if (equipped) Bag().items[1]->AddTag(ItemTag::Equipped);
        // Giving and upgrading the swords makes announcements as well, and these must not mix with
        // those of the fusing.
        heard.clear();

        // The bag's own list is the argument although fusing takes these swords out of the bag, so
        // the service must not depend on that list staying unchanged while it works.
        const ItemPtr result = rules.FuseItems(Bag().items);

        EXPECT_THAT(Heard(), ElementsAre("-1 Sword", "-1 Sword", "-1 Sword", "+1 Sword"));
        ASSERT_THAT(Bag().items, ElementsAre(Bag().FindByUuid(result->uuid)));
        const Item& fused = *Bag().items[0];
        EXPECT_EQ(std::tuple(fused.quality, fused.starLevel, fused.level), std::tuple(fusedQuality, fusedStars, 1));
        EXPECT_EQ(fused.HasTag(ItemTag::Equipped), equipped);
        EXPECT_EQ(fused.HasTag(ItemTag::StarHolder), fusedQuality == Legendary);
    }
}

// The attack of the sword fits 9 + 6 * level: 33 at level 4, 15 at level 1 and 9 at level 0. Its
// critical chance stays at 5 on every level.
TEST_F(RulesTest, ItemStatsGrowByTheUpgradeRule) {
    using enum StatType;
    const struct {
        const char* id;
        int level;
        ItemStats stats;
    } cases[] = {{"Sword", 4, {{Attack, 33}, {CritChance, 5}}},
                 {"Sword", 1, {{Attack, 15}, {CritChance, 5}}},
                 {"Sword", 0, {{Attack, 9}, {CritChance, 5}}},
                 {"Ring", 4, {{Health, 40}}},
                 {"PartyHat", 9, {{Defense, 3}}}};
    for (const auto& [id, level, stats] : cases) {
        EXPECT_EQ(rules.GetItemStats(*Item::OfLevel(*NewItem(id), level)), stats) << id << " " << level;
    }
    // An unknown id gives no stats here, whereas creating an item from one throws.
    EXPECT_THAT(rules.GetItemStats({.id = "Gone"}), IsEmpty());
}

TEST_F(RulesTest, TheLaunchCompletesTheSkillsBeforeTheBarrierOpens) {
    state.playerLevel = 4;
    rules.LevelUpSkill("Toughness");
    EXPECT_EQ(rules.LevelUpSkill("Toughness").level, 2);
    // This listener and the one on the barrier write to the same list, which proves that
    // onGameInit comes first and that the experience for the next level is known by then.
    rules.onGameInit.Add(Root(), [&] { heard.push_back(fmt::format("needs {}", state.nextPlayerLevelExp)); });
    GameEventsHandler::Instance(GetScene()).OnGameLoaded(Root(), [&] {
        for (const SkillState& skill : state.skillStates)
            heard.push_back(fmt::format("{} {}", skill.id, state.GetSkillLevel(skill.id)));
    });
    state.date = "2026-01-05";

    Load(PlayerClass::Warrior);

    // Fury was never levelled up, yet it is among the skill states with level 0 when the barrier
    // opens, and Toughness keeps the level 2 it had before the launch.
    EXPECT_THAT(Heard(), ElementsAre("needs 800", "Toughness 2", "Fury 0"));
    EXPECT_TRUE(rules.SavePending());
}

TEST_F(RulesTest, DescriptionsShowPercentages) {
    AddText("Fury.Description", "{0}% for {1}s");
    // The placeholders are out of order on purpose: values are matched by index, not by position.
    // Here 0 is the chance, 1 the duration and 2 the strength of the effect.
    AddText("Effects.Rage", "{0}% chance: {2}% for {1}s");
    Bag().Read({{{.id = "Scroll", .itemEffectDefinitionId = "Rage", .quality = Quality::Common, .level = 1}}},
               configuration);

    EXPECT_EQ(rules.GetSkillDescription(configuration.skillCollection.Find("Fury"), 2), "70% for 4s");
    // The probability 0.125 is shown as 12.5% and the duration of 2500 milliseconds as 2.5s, while
    // whole numbers such as 70 appear without decimals.
    EXPECT_EQ(rules.GetKnowledgeDescription(*Bag().items[0]), "12.5% chance: 37.5% for 2.5s");
}

TEST_F(RulesTest, OnlyErrorsThatThePlayerCanMendAreShown) {
    AddText("Errors.AccountNotFound", "Who?");
    rules.HandleError(PlayFabError{PlayFabErrorCode::AccountNotFound, "none"});
    // An error of this kind reaches only the log, with its code and message; the player hears
    // nothing of it.
    rules.HandleError(PlayFabError{PlayFabErrorCode::AccountBanned, "out"});
    EXPECT_THAT(Heard(), ElementsAre("error Who?"));
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("HandleError error=AccountBanned message=out"));
}

TEST_F(RulesTest, PlayerEventsGoToBothServicesForAsLongAsTheyAreThere) {
    struct Rest : Tracked, EventPublisher {
        MOCK_METHOD(void, PublishEvent, (const EventRequest&), (override));
    };
    const Json::Object data{{"adSource", "Respawn"}};
    {
        // The service must notice when this object is gone. Leaving the block destroys it, which
        // also makes the mock check that its one expected call was made.
        Rest rest;
        rules.gameServiceRestApi = rest;
        EXPECT_CALL(rest, PublishEvent(testing::FieldsAre("PLAYER1", "AdsCompleted", Json(data))));
        rules.PlayFabPlayerEvent(PlayFabPlayerEventType::AdsCompleted, data);
    }
    // With the other publisher gone, this event goes to PlayFab alone. Both requests are still
    // waiting there, so they are answered below in the order in which they were sent.
    rules.PlayFabPlayerEvent(PlayFabPlayerEventType::Feedback, {});

    EXPECT_THAT(playFab.Answer<WritePlayerEventRequest>(), testing::FieldsAre("AdsCompleted", Json(data)));
    EXPECT_EQ(playFab.Fail<WritePlayerEventRequest>().EventName, "Feedback");
}

}  // namespace
}  // namespace quellmor
