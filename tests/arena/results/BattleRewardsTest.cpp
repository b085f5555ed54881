/*
 * Tests the arena results screen through what a player would see on it. The fixture builds one
 * screen and keeps it for the whole test, so showing several results in a row also checks that
 * closing forgets the earlier one. A result is set on the controller, Show opens the screen and
 * runs it past its animation, the visible rows and texts are read by path, and Dismiss closes it
 * by a tap on its button.
 */
#include "arena/results/BattleRewardsScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

// These are object names under "arena-results", and ShownRows reports in this order, so expected
// lists must follow it too.
constexpr std::string_view RowNames[] = {"rank", "emblems", "gold", "coins", "experience", "items"};

class BattleRewardsTest : public ScreenTest {
protected:
    BattleRewardsTest() {
        for (const Quality quality : ValuesOf<Quality>()) {
            configuration.inventoryItemSettings.push_back(
                {quality, quality == Quality::None ? "ui/cell-empty" : "ui/cell-common"});
        }
        results = &AddBattleRewardsScreen(Root(), configuration);
        Frame();
    }

    std::vector<std::string> ShownRows() const {
        std::vector<std::string> shown;
        for (std::string_view row : RowNames) {
            if (!Seen(fmt::format("arena-results/{}", row)).empty()) shown.emplace_back(row);
        }
        return shown;
    }
    // Empty text stands for a row with no value to see, so a hidden row fails a comparison instead
    // of crashing the test.
    std::string Value(std::string_view row) const {
        const auto texts = Texts(fmt::format("arena-results/{}/value", row));
        return texts.empty() ? "" : texts.front();
    }
    void Show() {
        results->Open();
        Run(1.5);
    }
    void Dismiss() {
        Tap("arena-results/continue");
        Run(1);
    }
    // A lost duel sets the emblems to 0, and that row still shows: a row appears because its value
    // was set, not because it is above zero. The empty item list is the exception and leaves its
    // row hidden.
    void Duel(std::int64_t rankScore, bool winner) {
        results->winner = winner;
        results->RankScore(rankScore);
        results->EmblemPoints(winner ? 40 : 0);
        results->GoldAmount(winner ? 5000 : 1000);
        results->Items({});
    }

    BattleRewardsController* results = nullptr;
};

TEST_F(BattleRewardsTest, ADuelShowsItsThreeRowsAndTheRankChangeWithItsOwnSign) {
    // Zero is the edge case: it takes a plus sign even though the duel was lost.
    const std::tuple<std::int64_t, bool, std::string> cases[] = {
        {-12, false, "-12"}, {0, false, "+0"}, {25, true, "+25"}};
    for (const auto& [change, won, shown] : cases) {
        Duel(change, won);
        Show();
        EXPECT_THAT(ShownRows(), ElementsAre("rank", "emblems", "gold")) << change;
        EXPECT_EQ(Value("rank"), shown);
        EXPECT_EQ(Value("gold"), won ? "+5000" : "+1000");
        EXPECT_EQ(Seen("arena-results/victory").empty(), !won) << change;
        EXPECT_EQ(Seen("arena-results/defeat").empty(), won) << change;
        Dismiss();
    }
}

TEST_F(BattleRewardsTest, ItemCellsAreReusedAndHiddenByALaterResultWithoutItems) {
    ItemPtr uncounted = NewItem("Ring");
    // A count of 0 must still read as one item, so the cell is expected to show "1".
    uncounted->count = 0;
    results->winner = true;
    results->RankScore(30);
    results->ArenaCoins(12);
    results->Experience(900);
    results->GoldAmount(700);
    results->Items({uncounted});
    Show();
    EXPECT_THAT(ShownRows(), ElementsAre("rank", "gold", "coins", "experience", "items"));
    EXPECT_THAT(Texts("arena-results/items/item/count"), ElementsAre("1"));
    Dismiss();

    // Closing forgot what was set: a result that sets less shows less.
    results->winner = false;
    results->RankScore(-5);
    results->Items({});
    Show();
    EXPECT_THAT(ShownRows(), ElementsAre("rank"));
    EXPECT_THAT(Seen("arena-results/items/item"), IsEmpty());
    // The cell made for the first result is kept for reuse; it is only hidden, hence one cell here
    // while none is seen.
    EXPECT_EQ(results->ItemCells().size(), 1u);
}

TEST_F(BattleRewardsTest, ShownRowsGrowInTurnATenthOfASecondApartSkippingHiddenOnes) {
    double openedAt = -1;
    // The start of -1 means that the callback never ran, which the check after the loop catches.
    results->onOpened = [&] { openedAt = engine.time.real; };
    results->RankScore(3);
    results->GoldAmount(700);
    results->Experience(900);
    results->Open();

    std::map<std::string, double> started;
    // Emblems and coins are left unset, so gold must start second, at 0.2 seconds; if hidden rows
    // took a turn, it would start later.
    const std::pair<std::string, Handle<Object>> rows[] = {{"rank", results->rankScoreContainer},
                                                           {"gold", results->goldAmountContainer},
                                                           {"experience", results->experienceContainer}};
    for (int frame = 0; frame < 200; ++frame) {
        Frame();
        for (const auto& [name, row] : rows) {
            // Only the first frame in which a row has any size is kept. Start times are thus seen
            // only to the nearest frame, which the tolerance of 0.03 allows for.
            if (row->scale.x > 0 && !started.contains(name)) started[name] = engine.time.real - openedAt;
        }
    }
    ASSERT_GE(openedAt, 0);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_NEAR(started["rank"], 0.1, 0.03);
    EXPECT_NEAR(started["gold"], 0.2, 0.03);
    EXPECT_NEAR(started["experience"], 0.3, 0.03);
}

}  // namespace
}  // namespace quellmor
