/*
 * Checks that a bonus box pays one prize for one watched advertisement. Pressing the button sends
 * a request to FakeAds and locks the button; Finish(true) pays gems and closes the box, while
 * Finish(false) pays nothing and unlocks it for another try. The fixture opens the box over a
 * rewards popup, with its own fake service.
 */
#include "economy/offline/FakeAds.h"
#include "economy/online/BonusBoxScreen.h"
#include "economy/rewards/RewardsScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

class BonusBoxTest : public ScreenTest {
protected:
    BonusBoxTest() {
        for (const Quality quality : ValuesOf<Quality>())
            configuration.inventoryItemSettings.push_back({quality, "ui/cell-common"});
        Root().Spawn([this](Object& object) {
            ads = &object.Add<FakeAds>();
            box = &AddBonusBoxScreen(object, AddRewardsScreen(object, configuration));
            box->adsController = *ads;
        });
        box->Open();
        Run(0.5);
    }

    FakeAds* ads = nullptr;
    BonusBoxController* box = nullptr;
};

TEST_F(BonusBoxTest, OneAdvertisementBuysOnePrizeAndASecondPressIsIgnored) {
    Tap("bonus-box/open");
    Tap("bonus-box/open");
    EXPECT_EQ(ads->requests, 1);
    ads->Finish(true);
    Run(0.5);
    const std::int64_t gems = state.balanceGems;
    // The prize is drawn, so the amount may be any of these four.
    EXPECT_THAT(gems, testing::AnyOf(10, 25, 50, 100));
    EXPECT_FALSE(box->IsOpen());
}

TEST_F(BonusBoxTest, AFailedAdvertisementLeavesTheBoxToTryAgainAndOnlyAWatchedOnePays) {
    Tap("bonus-box/open");
    EXPECT_FALSE(box->useButton->Interactable());
    ads->Finish(false);
    EXPECT_EQ(state.balanceGems, 0);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(box->useButton->Interactable());

    Tap("bonus-box/open");
    EXPECT_EQ(ads->requests, 2);
    ads->Finish(true);
    const std::int64_t gems = state.balanceGems;
    EXPECT_GT(gems, 0);
    // Called directly to get past the button, so the refusal must come from the controller itself.
    box->UseBox();
    Run(0.5);
    EXPECT_EQ(ads->requests, 2) << "a box that has paid is not opened again while its window closes";
    EXPECT_EQ(state.balanceGems, gems);
}

}  // namespace
}  // namespace quellmor
