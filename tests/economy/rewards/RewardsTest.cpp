/*
 * Checks the popup that shows awards one at a time. An award made while another is on show goes
 * into a queue; closing the window runs the completion of the shown award and brings up the next.
 * Rows are kept per kind of reward and reused, so the tests count the ones active in the scene,
 * not the ones that exist. Note() records each completion in order, which shows both a missing and
 * a repeated one.
 */
#include "economy/rewards/RewardsScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

class RewardsTest : public ScreenTest {
protected:
    RewardsTest() {
        for (const Quality quality : ValuesOf<Quality>()) {
            configuration.inventoryItemSettings.push_back(
                {quality, quality == Quality::None ? "ui/cell-empty" : "ui/cell-common"});
        }
        popup = &AddRewardsScreen(Root(), configuration);
    }

    int Windows() const { return PopupController::ActiveWindowsCount(GetScene()); }
    std::size_t Shown(RewardKind kind) const {
        return std::ranges::count_if(popup->Rows(kind),
                                     [](const auto& row) { return row->Owner().ActiveInScene(); });
    }
    std::function<void()> Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }
    // The pauses let the window finish opening before the tap and settle, or show the next award,
    // after it.
    void Claim() {
        Run(0.5);
        Tap("rewards/claim");
        Run(0.5);
    }

    RewardsController* popup = nullptr;
    std::vector<std::string> notes;
};

TEST_F(RewardsTest, AwardsThatComeWhileItShowsWaitTheirTurnAndEachCompletesOnce) {
    popup->AwardItems({NewItem("Sword"), NewItem("Ring")}, Note("items"));
    Frame();
    popup->AwardGems(1500, Quality::Epic, Note("gems"));
    Run(0.5);
    popup->AwardGold(40, Quality::Common, Note("gold"));
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(Shown(RewardKind::Items), 2u);
    EXPECT_EQ(Shown(RewardKind::Gems), 0u);
    // The shown award is not counted as waiting.
    EXPECT_EQ(popup->Waiting(), 2u);

    Claim();
    EXPECT_THAT(notes, ElementsAre("items"));
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(Shown(RewardKind::Items), 0u);
    EXPECT_THAT(Texts("rewards/rows/gems/count"), ElementsAre("1.5K"));

    Claim();
    Claim();
    EXPECT_THAT(notes, ElementsAre("items", "gems", "gold"));
    EXPECT_EQ(Windows(), 0);
    EXPECT_THAT(Seen("rewards"), IsEmpty());

    // Closing again, with nothing new, completes nothing again.
    popup->Close();
    Run(0.5);
    EXPECT_THAT(notes, ElementsAre("items", "gems", "gold"));
}

TEST_F(RewardsTest, AnAwardMadeOnCompletionIsShownNext) {
    // The completion queues a new award while the first is closing, and the window has to stay for
    // it.
    popup->AwardGems(5, Quality::Rare, [this] { popup->AwardItems({NewItem("Potion", 3)}, Note("potions")); });
    Claim();
    EXPECT_EQ(Windows(), 1);
    EXPECT_THAT(Texts("rewards/rows/item/count"), ElementsAre("3"));
    Claim();
    EXPECT_THAT(notes, ElementsAre("potions"));
    EXPECT_EQ(Windows(), 0);
}

TEST_F(RewardsTest, AWindowHiddenWithoutClosingHoldsNoAwardBack) {
    popup->AwardGems(5, Quality::Rare, Note("gems"));
    Run(0.5);
    // Disable() goes round Close(). The gems award must still complete, and before the gold one is
    // shown.
    popup->Disable();
    popup->AwardGold(7, Quality::Common, Note("gold"));
    EXPECT_THAT(notes, ElementsAre("gems"));
    Run(0.5);
    EXPECT_THAT(Texts("rewards/rows/gold/count"), ElementsAre("7"));
    Claim();
    EXPECT_THAT(notes, ElementsAre("gems", "gold"));
    EXPECT_EQ(Windows(), 0);
}

TEST_F(RewardsTest, GoldAndGemsBeyondThirtyTwoBitsShowInFull) {
    popup->AwardGold(5'000'000'000, Quality::Legendary, {});
    Run(0.5);
    EXPECT_THAT(Texts("rewards/rows/gold/count"), ElementsAre("5B"));
    EXPECT_THAT(Texts("rewards/amount"), ElementsAre("5,000,000,000"));
    Claim();
    // 2 to the power 32 would turn into 0 if cut to 32 bits, so a narrowed count would show.
    popup->AwardGems(std::int64_t{1} << 32, Quality::Epic, {});
    Run(0.5);
    EXPECT_THAT(Texts("rewards/rows/gems/count"), ElementsAre("4.29B"));
    EXPECT_THAT(Texts("rewards/amount"), ElementsAre("4,294,967,296"));
    Claim();
    // A figure the cell shows whole is not written twice.
    popup->AwardGems(25, Quality::Common, {});
    Run(0.5);
    EXPECT_THAT(Texts("rewards/rows/gems/count"), ElementsAre("25"));
    EXPECT_THAT(Seen("rewards/amount"), IsEmpty());
    Claim();
    popup->AwardItems({NewItem("Sword")}, {});
    Run(0.5);
    EXPECT_THAT(Seen("rewards/amount"), IsEmpty());
}

TEST_F(RewardsTest, RowsAreMadeOnceAndOnlyTheLatestAwardsShow) {
    Items five;
    for (int i = 0; i < 5; ++i) five.push_back(NewItem("Sword"));
    popup->AwardItems(five, {});
    Claim();
    popup->AwardItems({NewItem("Ring"), NewItem("Sword"), NewItem("Potion", 2)}, {});
    Run(0.5);
    // Five rows were made for the first award; the second needs three and leaves two inactive.
    EXPECT_EQ(popup->Rows(RewardKind::Items).size(), 5u);
    EXPECT_EQ(Shown(RewardKind::Items), 3u);
    Claim();

    // An empty award still opens the window, with no rows.
    popup->AwardItems({}, {});
    Run(0.5);
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(Shown(RewardKind::Items), 0u);
}

}  // namespace
}  // namespace quellmor
