/*
 * Buys premium-time offers through UserPremiumController, then reads the stored end time and the
 * icon and label it drives. The purchase handler is called directly, so no shop screen or payment
 * is involved.
 */
#include "economy/premium/UserPremiumController.h"
#include "presentation/ScreenTest.h"
#include "presentation/kit/Basics.h"

namespace quellmor {
namespace {

constexpr std::int64_t Hour = 3600 * 1000;

// Adds one time grant per value and then a gem grant of 1000. The gem grant must not count as
// time: 86400 seconds has to come out as exactly 24 hours.
GameStoreItem PremiumFor(std::vector<float> seconds) {
    GameStoreItem item{.id = "Premium", .type = GameStoreItemType::Premium};
    for (const float value : seconds)
        item.grantItems.push_back({.type = GrantItemType::PremiumTimeSec, .value = value});
    item.grantItems.push_back({.type = GrantItemType::GemAmount, .value = 1000});
    return item;
}

class PremiumTest : public ScreenTest {
protected:
    PremiumTest() {
        Object& status = Show(ui::Row({}, ui::Icon("icons/premium-off", 26).Into(icon),
                                      ui::Label(Text::Literal("-"), Theme::SmallLabel).Into(time)));
        premium = status.Add<UserPremiumController>(state, icon, time);
    }

    std::int64_t Now() const { return premium->Now(); }

    Handle<Image> icon;
    Handle<Label> time;
    Handle<UserPremiumController> premium;
};

TEST_F(PremiumTest, AGrantExtendsAnActivePremiumAndStartsAnOverOneFromNow) {
    struct Case {
        std::int64_t endFromNow;
        std::vector<float> grants;
        std::int64_t expected;
    };
    const Case cases[] = {
        {0, {86400}, 24 * Hour},
        {Hour, {3600}, 2 * Hour},
        {-Hour, {60}, 60 * 1000},
    };
    for (const Case& c : cases) {
        // Zero is stored as it is, not as "ends now". An end one hour past is ignored, so 60
        // seconds gives now plus 60000 ms.
        state.premium.endTimeMillis = c.endFromNow == 0 ? 0 : Now() + c.endFromNow;
        premium->OnGameItemPurchased(PremiumFor(c.grants), false);
        EXPECT_EQ(state.premium.endTimeMillis - Now(), c.expected) << c.endFromNow;
        EXPECT_EQ(icon->PictureName(), "icons/premium");
    }
}

TEST_F(PremiumTest, TheCountdownStopsAtTheEndAndKeepsItsLookUntilTheNextUpdate) {
    premium->OnGameItemPurchased(PremiumFor({90}), false);
    EXPECT_EQ(time->Text(), "01m");
    // Outlasts the 90 seconds bought, yet the icon stays until OnPremiumStateUpdate is called.
    Run(100);
    EXPECT_EQ(icon->PictureName(), "icons/premium");
    premium->OnPremiumStateUpdate();
    EXPECT_EQ(icon->PictureName(), "icons/premium-off");
    EXPECT_EQ(time->Text(), "-");
}

}  // namespace
}  // namespace quellmor
