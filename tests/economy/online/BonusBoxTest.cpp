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
    EXPECT_THAT(gems, testing::AnyOf(10, 25, 50, 100));
    EXPECT_FALSE(box->IsOpen());
}

TEST_F(BonusBoxTest, AfterAFailedAdvertisementOnlyAnotherOpeningAllowsATry) {
    Tap("bonus-box/open");
    ads->Finish(false);
    box->UseBox();
    EXPECT_EQ(ads->requests, 1);
    EXPECT_EQ(state.balanceGems, 0);

    box->Close();
    Run(0.5);
    box->Open();
    Run(0.5);
    Tap("bonus-box/open");
    EXPECT_EQ(ads->requests, 2);
}

}  // namespace
}  // namespace quellmor
