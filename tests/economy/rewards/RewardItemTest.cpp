/*
 * Checks that a reward cell follows its status, by stepping one cell through the statuses in turn
 * and tapping it each time. The first UpdateView call sets the item and its amount; later calls
 * change only the status and the day, so the amount must stay.
 */
#include "economy/rewards/RewardItemComponent.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using RewardItemTest = ScreenTest;

TEST_F(RewardItemTest, EachStatusShowsItsMarksAndOnlyTheAvailableDayCanBeClaimed) {
    auto& reward = Show(ui::RewardItem("reward", "icons/gem")).Require<RewardItemComponent>();
    int claims = 0;
    reward.claimButton->onClick.Add(Root(), [&claims] { ++claims; });
    const auto gems = std::make_shared<Item>(Item{.id = "Gem", .count = 50});
    reward.UpdateView(gems, RewardStatus::Available, 3);
    EXPECT_EQ(reward.item, gems);
    EXPECT_THAT(Texts("reward/amount"), ElementsAre("50"));

    struct Case {
        RewardStatus status;
        bool claimed;
        bool available;
    };
    // Each state follows another, so that a mark left over from before shows.
    for (const auto& [status, claimed, available] :
         {Case{RewardStatus::Available, false, true}, Case{RewardStatus::Claimed, true, false},
          Case{RewardStatus::None, false, false}, Case{RewardStatus::Available, false, true}}) {
        SCOPED_TRACE(NameOf(status));
        reward.UpdateView(status, 4);
        Frame();
        EXPECT_EQ(reward.claimedIcon->Enabled(), claimed);
        EXPECT_EQ(reward.focusView->Enabled(), available);
        EXPECT_EQ(reward.claimButton->Interactable(), available);
        // Counted from before the tap, since claims adds up over the whole loop.
        const int before = claims;
        // The tap is made in every state, so a locked button has to hold it back.
        Tap("reward/claim");
        EXPECT_EQ(claims - before, available ? 1 : 0);
        EXPECT_THAT(Texts("reward/day"), ElementsAre("4"));
        EXPECT_THAT(Texts("reward/amount"), ElementsAre("50"));
    }
}

}  // namespace
}  // namespace quellmor
