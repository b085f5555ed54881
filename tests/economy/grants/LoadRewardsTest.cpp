/*
 * Feeds account records with batches of granted items to the controller and checks which batches
 * are handed out and what is written back. A load sends a read, and its answer makes the
 * controller raise a shop event for a batch not yet received and write the record back with its
 * batches marked. The fixture collects the raised batches and first settles the saves that the
 * load itself causes, so that later writes can be told apart.
 */
#include <gmock/gmock.h>

#include "core/events/EventHubs.h"
#include "economy/grants/LoadRewardsController.h"
#include "platform/json/Records.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using Read = GetUserDataRequest;
using Write = UpdateUserDataRequest;
using testing::ElementsAre;

// New, Received, and a number that no status has, which counts as new.
constexpr std::string_view ThreeBatches = R"({"grantItemStates": [
    {"status": 0, "grantItems": [{"type": 1, "value": 100}, {"type": 2, "itemId": "Sword", "value": 2}]},
    {"status": 1, "grantItems": [{"type": 1, "value": 5}]},
    {"status": 7, "grantItems": [{"type": 3, "value": 40, "quality": 4}]}]})";

// Wraps the text as the account's record without parsing it, so broken records can be passed in
// too.
Read::Result Holding(std::string_view text) {
    return {.Data = {{"GrantItems", {std::string(text)}}}};
}

// The parameter is the linked email. Only TEST_P tests may call GetParam, as the TEST_F test on
// this fixture has no parameter.
class LoadRewardsTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    LoadRewardsTest() {
        controller = AddLoadRewards(Root(), Rules());
        ShopEventsListener::Instance(GetScene())
            .onItemPurchased.Add(Root(), [this](const GameStoreItem& item, bool publishRewards) {
                EXPECT_TRUE(publishRewards);
                EXPECT_EQ(item.id, "");
                granted.push_back(item.grantItems);
            });
        // Raising a grant here as well would let it pass for something the player bought, so any
        // call fails the test.
        PurchaseEventsListener::Instance(GetScene()).onItemPurchased.Add(Root(), [](const GameStoreItem&, bool) {
            ADD_FAILURE() << "a batch counted as a purchase";
        });
    }

    // The email is set before the load. Waiting one save interval sends the load's own save, and
    // answering every write leaves none behind to be mistaken for the marked record.
    void LoadAndSettle(std::string email = {}) {
        state.linkedEmail = std::move(email);
        Load();
        Run(Rules().saveStateIntervalSec);
        while (playFab.Waiting<Write>() > 0) playFab.Answer<Write>();
    }

    Handle<LoadRewardsController> controller;
    std::vector<std::vector<GrantItem>> granted;
};

TEST_P(LoadRewardsTest, EachNewBatchIsGrantedOnceAndGoesBackToTheAccountMarkedForEveryKindOfAccount) {
    LoadAndSettle(GetParam());
    EXPECT_THAT(playFab.Answer<Read>(Holding(ThreeBatches)).Keys, ElementsAre("GrantItems"));

    // The batch with status 1 is skipped, so the second one granted is the third in the record.
    ASSERT_EQ(granted.size(), 2);
    EXPECT_EQ(granted[0].size(), 2);
    EXPECT_EQ(granted[0][1].itemId, "Sword");
    EXPECT_EQ(granted[1][0].type, GrantItemType::ArenaPoints);
    EXPECT_EQ(granted[1][0].quality, Quality::Epic);

    // No time is run before this, so the marked record is sent at once and does not wait for the
    // save interval.
    const Write write = playFab.Answer<Write>();
    // For an account with a linked email the game state travels in the same write as the marks.
    EXPECT_EQ(write.Data.contains("GameState"), !GetParam().empty());
    const auto marked = FromJsonText<GrantItemsState>(write.Data.at("GrantItems"));
    // The batch that was already received goes back too, since the write replaces the whole
    // record.
    ASSERT_EQ(marked.grantItemStates.size(), 3);
    for (const GrantItemState& batch : marked.grantItemStates) EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(marked.grantItemStates[0].grantItems[1].value, 2);

    // The next load reads the marks; and no later save writes over a batch that the operator adds meanwhile.
    controller->OnDataReceived(Holding(write.Data.at("GrantItems")));
    EXPECT_EQ(granted.size(), 2);
    Rules().SaveGameState();
    Run(Rules().saveStateIntervalSec);
    while (playFab.Waiting<Write>() > 0) {
        EXPECT_FALSE(playFab.Answer<Write>().Data.contains("GrantItems"));
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, LoadRewardsTest, testing::Values("", "ida@example.org"));

TEST_F(LoadRewardsTest, ARecordWithNothingNewOrThatCannotBeReadGrantsNothingAndWritesNothing) {
    LoadAndSettle();
    playFab.Fail<Read>();
    // In turn: no record, a batch already received, an empty list, text that is not JSON, and a
    // batch whose item has type 9.
    const Read::Result cases[] = {
        {},
        Holding(R"({"grantItemStates": [{"status": 1, "grantItems": [{"type": 1, "value": 5}]}]})"),
        Holding(R"({"grantItemStates": []})"),
        Holding("100 gems"),
        Holding(R"({"grantItemStates": [{"grantItems": [{"type": 9, "value": 5}]}]})"),
    };
    for (const Read::Result& result : cases) controller->OnDataReceived(result);
    // A save caused by one of the cases would be sent within this interval and show up as a
    // waiting write.
    Run(Rules().saveStateIntervalSec);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(playFab.Waiting<Write>(), 0);
    EXPECT_FALSE(Rules().SavePending());
}

}  // namespace
}  // namespace quellmor
