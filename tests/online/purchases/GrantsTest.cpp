/*
 * Sends purchases through the shop of a launched game and checks what each kind of grant adds to
 * the player's state against what the rewards popup shows. Buy raises the purchase and lets the
 * game run for a moment, after which the balances and the active rows are read. The two can
 * differ, because fractions are handled in one way for the balance and in another for the row.
 */
#include "economy/rewards/RewardsController.h"
#include "economy/shop/ShopController.h"
#include "online/OnlineTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

GameStoreItem Granting(std::vector<GrantItem> grants) {
    return {.id = "Pack", .type = GameStoreItemType::Gems, .grantItems = std::move(grants)};
}

/// The game's own scene: a purchase goes out as the shop's grant event, and the listeners bound in the scene pay
/// each grant by its kind.
struct GrantsTest : OnlineTest {
    // Running one second past the save interval lets a save left over from the launch go out, so a
    // save pending later comes from the purchase.
    GrantsTest() {
        LaunchWith(Save);
        game.Run(Rules().saveStateIntervalSec + 1);
    }

    OfflineGameService& Rules() const { return OfflineGameService::Instance(game.GetScene()); }
    RewardsController& Rewards() const { return RewardsController::Instance(game.GetScene()); }
    void Buy(std::vector<GrantItem> grants, bool shown = true) {
        game.GetScene().Require<ShopController>().ItemPurchased(Granting(std::move(grants)), shown, false);
        game.Run(0.5);
    }
    // Only rows that can be seen are counted, since the list may also hold inactive ones.
    std::vector<std::string> ShownRows(RewardKind kind) const {
        std::vector<std::string> counts;
        for (const Handle<InventoryItem>& row : Rewards().Rows(kind))
            if (row->Owner().ActiveInScene()) counts.push_back(row->count->Text());
        return counts;
    }
};

TEST_F(GrantsTest, TwoGemGrantsPayTheirWholeSumInOneRowAndNothingWithoutThePopup) {
    const std::int64_t before = state.balanceGems;
    // 100 + 50.7 makes 150.7, of which 150 are paid. Rounding to the nearest would give 151.
    Buy({{.type = GrantItemType::GemAmount, .value = 100}, {.type = GrantItemType::GemAmount, .value = 50.7f}});
    EXPECT_EQ(state.balanceGems, before + 150);
    EXPECT_THAT(ShownRows(RewardKind::Gems), ElementsAre("150"));
    EXPECT_TRUE(Rules().SavePending());

    // Without the popup, as server batches ask, the gems are not paid here.
    Rewards().Close();
    game.Run(1);
    Buy({{.type = GrantItemType::GemAmount, .value = 100}}, false);
    EXPECT_EQ(state.balanceGems, before + 150);
}

TEST_F(GrantsTest, AFractionOfAnItemGrantAddsAWholeItemWhileTheRowShowsTheWholeUnits) {
    const int before = Rules().gameState.playerInventoryCollection.GetItemsCount("SilverKey");
    // The same 2.5 is rounded up to 3 for the bag and cut to 2 for the row. The check counts from
    // the earlier number because the loaded save may already hold keys.
    Buy({{.type = GrantItemType::Item, .itemId = "SilverKey", .value = 2.5f}});
    EXPECT_EQ(Rules().gameState.playerInventoryCollection.GetItemsCount("SilverKey"), before + 3);
    EXPECT_THAT(ShownRows(RewardKind::Items), ElementsAre("2"));
}

TEST_F(GrantsTest, ArenaPointsDropEachGrantsFractionAndShowTheSum) {
    Buy({{.type = GrantItemType::ArenaPoints, .value = 150.7f}});
    EXPECT_EQ(state.arenaEmblemPoints, 150);
    EXPECT_THAT(ShownRows(RewardKind::EmblemPoints), ElementsAre("150"));
    Rewards().Close();
    game.Run(1);

    // Each 0.5 is cut to 0 before it is added, so the balance stays at 150. The row adds first,
    // 0.5 + 0.5 = 1, and cuts afterwards.
    Buy({{.type = GrantItemType::ArenaPoints, .value = 0.5f}, {.type = GrantItemType::ArenaPoints, .value = 0.5f}});
    EXPECT_EQ(state.arenaEmblemPoints, 150);
    EXPECT_THAT(ShownRows(RewardKind::EmblemPoints), ElementsAre("1"));
}

TEST_F(GrantsTest, PremiumTimeIsAddedAndShownInWholeSeconds) {
    // Read before the purchase, because Buy also runs the game for half a second and the end time
    // counts from the moment of the grant. 86400 seconds are 86,400,000 ms, which the row shows as
    // one day.
    const std::int64_t now = game.clock.Now();
    Buy({{.type = GrantItemType::PremiumTimeSec, .value = 86400}});
    EXPECT_EQ(state.premium.endTimeMillis, now + 86400 * 1000);
    EXPECT_THAT(ShownRows(RewardKind::Premium), ElementsAre("1d"));
}

}  // namespace
}  // namespace quellmor
