/*
 * Checks the balance counters through the controller behind them: what they show after awards and
 * payments, how they react to a shortfall, and how a purchased gem pack is granted. The tests
 * change the balance through the game rules, let some time pass, and read texts, colours, sounds
 * or the stored balance.
 */
#include "core/shop/CatalogItemCollection.h"
#include "presentation/ScreenTest.h"
#include "presentation/balance/BalanceScreen.h"

namespace quellmor {
namespace {

class BalanceTest : public ScreenTest {
protected:
    BalanceTest() {
        // Set before the counters are shown, so that they start from 1000.
        state.balanceGold = 1000;
        balance = Show(ui::BalanceCounters()).Require<BalanceController>();
    }

    Handle<BalanceController> balance;
};

TEST_F(BalanceTest, ShowsWhatIsSpentAndEndsOnTheLatestBalance) {
    EXPECT_THAT(Texts("gold"), ElementsAre("1K"));
    Rules().AwardGold(750, true, true, false);
    // 1000 + 750 - 250 = 1500, shown as "1.5K" once the change has played out. Only the payment
    // gets a text of its own.
    Rules().TryConsumeGold(250, true);
    Frame();
    EXPECT_THAT(Texts("gold-spent"), ElementsAre("-250"));
    EXPECT_THAT(mixer.Sounding(), ElementsAre("GoldSpend"));
    Run(1);
    EXPECT_THAT(Texts("gold"), ElementsAre("1.5K"));
    EXPECT_THAT(Texts("gold-spent"), IsEmpty());
}

TEST_F(BalanceTest, TheLatestPaymentTakesThePlaceOfEarlierOnes) {
    Rules().TryConsumeGold(250, true);
    Run(0.1);
    // The second payment comes while the first is still shown; the text must read -300, not the
    // sum of -550.
    Rules().TryConsumeGold(300, true);
    Run(0.2);
    EXPECT_THAT(Texts("gold-spent"), ElementsAre("-300"));
    state.balanceGold = 9'000'000;
    Rules().TryConsumeGold(2'500'000, true);
    Run(0.2);
    EXPECT_THAT(Texts("gold-spent"), ElementsAre("-2.5M")) << "a payment from a million on reads short";
}

TEST_F(BalanceTest, EveryShortfallIsToldButFlashesOnceAndLeavesNoRed) {
    Rules().TryConsumeGold(5000, true);
    // Caught in mid-flash: the gold view has turned red, while the gem view keeps its default
    // colour.
    Run(0.14);
    EXPECT_LT(balance->goldView->color.g, 0.2f);
    EXPECT_EQ(balance->gemView->color, Color{});
    // This shortfall must not restart the running gold flash. At 0.34 seconds the gold view is
    // back at its normal size, while the gem flash, begun later, is still enlarged. Each of the
    // three refusals has its own notice.
    Rules().TryConsumeGold(5000, true);
    Rules().TryConsumeGems(5000, true);
    Rules().AwardGold(1, true, true, false);
    Run(0.2);
    EXPECT_EQ(balance->goldView->Owner().scale, Vec2::All(1));
    EXPECT_GT(balance->gemView->Owner().scale.x, 1);
    EXPECT_EQ(Texts("notice/error").size(), 3u);
    Run(1);
    EXPECT_EQ(balance->goldView->color, Color{});
}

TEST_F(BalanceTest, AGemPackIsGrantedOnceAndOnlyWithItsRewards) {
    std::vector<std::pair<std::int64_t, Quality>> shown;
    balance->onGemPackGranted.Add(Root(),
                                  [&](std::int64_t gems, Quality quality) { shown.emplace_back(gems, quality); });
    // Fractions are dropped from each amount before adding: 100 + 50 = 150, whereas the sum 151.8
    // would give 151. The arena points add no gems, and their quality is not the one reported.
    const GameStoreItem pack{.grantItems = {{GrantItemType::GemAmount, "", 100.9f, Quality::Common},
                                            {GrantItemType::GemAmount, "", 50.9f, Quality::Epic},
                                            {GrantItemType::ArenaPoints, "", 7, Quality::Rare}}};
    const std::int64_t before = state.balanceGems;
    // Neither the call with false nor the empty item may grant anything, so only the last call
    // counts.
    balance->OnGameItemPurchased(pack, false);
    balance->OnGameItemPurchased({}, true);
    balance->OnGameItemPurchased(pack, true);
    EXPECT_EQ(state.balanceGems, before + 150);
    EXPECT_THAT(shown, ElementsAre(std::pair<std::int64_t, Quality>(150, Quality::Epic)));
}

}  // namespace
}  // namespace quellmor
