/*
 * Checks that a player's state passes through its saved text without loss and that a bad record
 * changes nothing. Filler gives the record distinctive values, which then go through text,
 * parsing, loading and back to text, so one comparison of texts covers the fields of the record.
 * TestGame supplies the configuration that Load checks items against. The remaining tests cover
 * defaults, Reset and the end of timed bonuses.
 */
#include <gmock/gmock.h>

#include "platform/json/Records.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

/// Gives every field, however deeply nested, a value that is not its default; numbers and texts all differ.
class Filler {
public:
    template <class T>
    void Fill(T& value) {
        // Records are walked field by field and lists element by element, so the recursion ends at
        // plain values. The specific types must be tested before the last branch, which casts
        // whatever is left from a float.
        if constexpr (Record<T>) {
            ForEachField(value, [this](std::string_view, auto& field) { Fill(field); });
        } else if constexpr (detail::IsA<T, std::vector>) {
            // Two elements with different contents reveal a list that is dropped, cut short or
            // reordered.
            value.resize(2);
            for (auto& element : value) Fill(element);
        } else if constexpr (std::same_as<T, std::string>) {
            // Quotes, a line break and Cyrillic letters put the escaping and the encoding of the
            // text to the test.
            value = fmt::format("\"текст\"\n{}", ++_next);
        } else if constexpr (std::is_enum_v<T>) {
            value = ValuesOf<T>().back();
        } else if constexpr (std::same_as<T, std::int64_t>) {
            // The value is odd and above 2^60, so a passage through a double, which has 53 bits of
            // precision, would change it.
            value = (std::int64_t{1} << 60) + 2 * ++_next + 1;
        } else {
            // The added 0.1 gives floats a fraction with no exact binary form; for whole numbers
            // the cast cuts it off.
            value = static_cast<T>(static_cast<float>(++_next) + 0.1f);
        }
    }

private:
    // Incremented before use, so the first number handed out is 2 and neither 0 nor 1, the likely
    // defaults, is given to a number.
    int _next = 1;
};

TEST(GameState, AFullStateSurvivesSaveAndLoadExactly) {
    TestGame game;
    GameStateDto full;
    Filler().Fill(full);
    // 2^53 + 1 is the first whole number that a double cannot hold; it would come back as
    // 9007199254740992.
    full.balanceGold = (std::int64_t{1} << 53) + 1;
    full.balanceGems = std::numeric_limits<std::int64_t>::max();
    // Above the largest 32-bit signed value, 2147483647.
    full.dataVersion = 4'000'000'000;
    // Load refuses item ids that the configuration does not know, so the texts made up by Filler
    // have to be replaced with real items.
    full.playerInventoryCollection.items = {
        {"Scroll", "a", 1, "Rage", Quality::Common, 4, 0, {ItemTag::KnowledgeScroll, ItemTag::Slot_2}},
        {"Potion", "b", 42, "", Quality::None, 0, 0, {ItemTag::Stackable}},
        {"Sword", "c", 1, "", Quality::Legendary, 17, 3, {ItemTag::Equipment, ItemTag::Weapon, ItemTag::Equipped}}};
    // The name is not part of the record, so loading must leave it alone, while the kill count of
    // the running stage must go back to 0.
    game.state.characterName = "Ida";
    game.state.stageKillsCount = 7;

    game.state.Load(GameStateDto::Parse(full.Text()), game.configuration);

    EXPECT_EQ(game.state.AsDto().Text(), full.Text());
    EXPECT_EQ(game.state.balanceGold, 9'007'199'254'740'993);
    EXPECT_EQ(game.state.balanceGems, full.balanceGems);
    EXPECT_EQ(game.state.experience, full.experience);
    EXPECT_EQ(game.state.characterName, "Ida");
    EXPECT_EQ(game.state.stageKillsCount, 0);
}

// Pins the names and the order of the keys. A renamed key would make an existing save look as if
// the field were missing, and it would load as zero.
TEST(GameState, TheRecordKeepsItsKeysInOrder) {
    const Json record = Json::Parse(GameState().AsDto().Text());
    std::string keys;
    for (const auto& [key, value] : record.AsObject()) keys += key + " ";

    EXPECT_EQ(record.AsObject().size(), 46);
    EXPECT_EQ(
        keys,
        "completePlanHistory changeSets trackingOrders knowledgeSearchState duelAttemptsResetDate duelAttempts "
        "arenaEmblemPoints arenaRankScore controlPointsAttempts controlPointsRankScore balanceArenaCoins date "
        "settings offlineRewardsTimeSec premium updateTime playerInventoryCollection playerClass balanceGold "
        "balanceGems stage stageRespawnAdsCount playerLevel experience gender skillStates boosterStates "
        "heroStatStates shopLimits rouletteState soulData dataVersion quests exchangeItems threeDayPurchase "
        "firstTopUpState earlyPurchases investmentPlanState rateGameState growthPlanState onlineRewardsState "
        "receivedOnlineRewards friendState speedupState blacksmithState personalBossState ");
}

TEST(GameState, MissingFieldsLoadAsZeroButTheBossStartsAtLevelOne) {
    TestGame game;
    game.state.Load(GameStateDto::Parse(R"({"balanceGold":5})"), game.configuration);
    EXPECT_EQ(game.state.balanceGold, 5);
    EXPECT_EQ(game.state.settings.musicVolume, 0);
    // Level 1 is the lowest for the boss, so a missing level must not become 0. A skill without a
    // stored state likewise reads as level 1.
    EXPECT_EQ(game.state.personalBossState.level, 1);
    EXPECT_EQ(game.state.GetSkillLevel("Fury"), 1);
}

// Load has to check the whole record before it changes the state. The gold of 77 and the Ring
// would show a partial load, as would the valid Sword that stands before each broken item.
TEST(GameState, ABrokenRecordIsRefusedWhole) {
    TestGame game;
    game.state.balanceGold = 77;
    game.Give("Ring");
    const std::string before = game.state.AsDto().Text();

    const auto withItem = [](std::string item) {
        return R"({"balanceGold":1,"playerInventoryCollection":{"items":[{"id":"Sword"},)" + item + "]}}";
    };
    // In turn: no object, a cut text, an unknown enum number, a text in place of a number,
    // negative amounts, a number too large for its field, then items with a bad count, id, effect
    // or quality.
    for (const std::string& text :
         std::vector<std::string>{"null", R"({"balanceGold":1)", R"({"playerClass":9})", R"({"balanceGold":"1"})",
                                  R"({"balanceGems":-1})", R"({"stage":-3})", R"({"quests":[{"progress":1e12}]})",
                                  withItem(R"({"id":"Potion","count":-2})"), withItem(R"({"id":"Gone"})"),
                                  withItem(R"({"id":"Scroll","quality":1,"itemEffectDefinitionId":"Gone"})"),
                                  withItem(R"({"id":"Scroll","quality":5,"itemEffectDefinitionId":"Rage"})")}) {
        // Either step may refuse the text: Parse because of its form, or Load because of its
        // contents.
        EXPECT_ANY_THROW(game.state.Load(GameStateDto::Parse(text), game.configuration)) << text;
        EXPECT_EQ(game.state.AsDto().Text(), before);
    }
}

TEST(GameState, ResetLeavesNothingOfThePlayerButTwoCounters) {
    TestGame game;
    GameStateDto full;
    Filler().Fill(full);
    full.playerInventoryCollection.items = {{.id = "Sword"}};
    game.state.Load(full, game.configuration);
    game.state.linkedEmail = "ida@example.org";

    game.state.Reset();

    // The expected state is a new one with the two surviving values copied in, so a field that
    // Reset forgets shows up as a difference in the text.
    GameState fresh;
    fresh.offlineRewardsTimeSec = full.offlineRewardsTimeSec;
    fresh.dataVersion = full.dataVersion;
    EXPECT_EQ(game.state.AsDto().Text(), fresh.AsDto().Text());
    // The address is not among the keys of the record, so the comparison above cannot see it.
    EXPECT_EQ(game.state.linkedEmail, "");
}

TEST(GameState, BoostersAndPremiumEndAtTheirEndTime) {
    GameState state;
    state.premium.endTimeMillis = 100;
    state.boosterStates = {{.type = BoosterType::Exp, .endTimeMillis = 100},
                           {.type = BoosterType::Exp, .endTimeMillis = 900}};
    EXPECT_TRUE(state.HasActivePremium(99));
    // The end time itself is already outside: active at 99, over at 100.
    EXPECT_FALSE(state.HasActivePremium(100));
    EXPECT_TRUE(state.HasActiveBooster(BoosterType::Exp, 99));
    // The second Exp entry runs until 900, yet the answer is no: the first entry of a type
    // decides.
    EXPECT_FALSE(state.HasActiveBooster(BoosterType::Exp, 100));
    EXPECT_FALSE(state.HasActiveBooster(BoosterType::Gold, 99));
}

}  // namespace
}  // namespace quellmor
