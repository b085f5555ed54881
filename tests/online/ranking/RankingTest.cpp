/*
 * Plays PlayFab by hand: requests wait in a fake until a test answers or fails them, so a test
 * decides what happens while one is still out. Showing a tab asks for the board around the player,
 * and the answer fills pooled rows. Apart from that, the screen checks the player's inventory at
 * the start and on each game reset, turns known grants into items, shows them in the rewards
 * window and revokes them. Loading the game and completing a stage send the stage statistic.
 */
#include "core/events/EventHubs.h"
#include "core/time/GameResetHandler.h"
#include "online/ranking/RankList.h"
#include "online/ranking/RankingScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using testing::Pair;

/// Stands in for the rewards window, and keeps what it was asked to show.
struct ShownRewards final : Component, RewardsWindow {
    std::vector<Items> shown;

    // The callback is dropped without being called, so nothing that waits for the window to close
    // goes on in these tests.
    void AwardItems(const Items& items, std::function<void()>) override { shown.push_back(items); }
    void AwardGems(std::int64_t, Quality, std::function<void()>) override {}
};

class RankingTest : public ScreenTest {
protected:
    static constexpr double HalfHour = 1800;

    // The rewards window is set before the first frame, so that work begun there already finds it.
    // By the end of the constructor the first inventory request and the first stage statistic are
    // out, and tests answer them without opening the screen.
    RankingTest() {
        ranking = &AddRankingScreen(Root(), Rules());
        rewards = &Spawn<ShownRewards>();
        ranking->rewardsController = *rewards;
        Frame();
    }

    // Relies on the list being the first active object of its tab. A wrong index throws instead of
    // reading past the end.
    RankList& Board(std::size_t tab) const {
        return ranking->tabMenu->tabOptions.at(tab)->activeObjects.at(0)->Require<RankList>();
    }

    void OpenAt(int tab) {
        ranking->OpenAtOption(tab);
        Run(0.5);
    }
    void Close() {
        ranking->Close();
        Run(0.5);
    }

    // Positions count from 0, so position 0 is first place and 118 is shown as 119.
    static PlayerLeaderboardEntry Entry(std::string id, std::string name, int value, int position) {
        return {std::move(id), std::move(name), value, position};
    }

    /// "place: name score" for each row on show, top down, the own one marked with a star.
    std::vector<std::string> Rows(std::size_t tab) const {
        std::vector<std::string> rows;
        const Object& list = Board(tab).rankItemComponentPool->Owner();
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            const Object& row = list.Child(i);
            // Asks for the row's own switch and not whether it can be seen, so the rows can also
            // be read while the window is closed.
            if (!row.Active()) continue;
            rows.push_back(Describe(row.Require<RankItemComponent>()));
        }
        return rows;
    }

    // A number on show replaces the medal in the text, and a row with neither gets an empty place.
    // The own row is known by its background picture alone.
    static std::string Describe(const RankItemComponent& row) {
        std::string place;
        for (std::size_t medal = 0; medal < row.placeMedal.size(); ++medal)
            if (row.placeMedal[medal]->Active()) place = "medal " + std::to_string(medal + 1);
        if (row.positionView->Owner().Active()) place = row.positionView->Text();
        const bool own = row.background->PictureName() == "ranking/row-own";
        return fmt::format("{}: {} {}{}", place, row.nameView->Text(), row.scoreView->Text(), own ? " *" : "");
    }

    RankingController* ranking = nullptr;
    ShownRewards* rewards = nullptr;
};

TEST_F(RankingTest, ABoardIsAskedForOnceInHalfAnHourOfShowings) {
    OpenAt(0);
    // Answer returns the request it has answered, which lets the test check what was asked.
    const auto asked = playFab.Answer<GetLeaderboardAroundPlayerRequest>({{Entry("PLAYER1", "Ann", 7, 0)}});
    EXPECT_EQ(asked.StatisticName, "Stages");
    EXPECT_EQ(asked.PlayFabId, "PLAYER1");
    EXPECT_EQ(asked.MaxResultsCount, 20);

    // Each showing within the half hour stamps the time again.
    for (const double minutes : {29.0, 29.0}) {
        Close();
        clock.Advance(minutes * 60);
        OpenAt(0);
        // In the second round the answer is 58 minutes old, well past the half hour. Still nothing
        // is sent, because the showing before was only 29 minutes ago.
        EXPECT_EQ(playFab.Waiting<GetLeaderboardAroundPlayerRequest>(), 0);
        EXPECT_THAT(Rows(0), ElementsAre("medal 1: Ann 7 *"));
    }
    Close();
    clock.Advance(HalfHour + 1);
    OpenAt(0);
    EXPECT_EQ(playFab.Waiting<GetLeaderboardAroundPlayerRequest>(), 1);
    // The old rows go as soon as the new request is out, so outdated standings are not shown while
    // waiting.
    EXPECT_THAT(Rows(0), IsEmpty());
    EXPECT_EQ(Board(0).emptyText->TmpText().Text(), "Gathering the heroes' standings…");

    // A showing while the answer is out sends nothing more, and a late answer still fills the rows.
    Close();
    OpenAt(0);
    Close();
    EXPECT_EQ(playFab.Waiting<GetLeaderboardAroundPlayerRequest>(), 1);
    // The window is closed at this point, and the rows are filled all the same.
    playFab.Answer<GetLeaderboardAroundPlayerRequest>({{Entry("BOB", "Bob", 9, 0), Entry("PLAYER1", "Ann", 7, 1)}});
    EXPECT_THAT(Rows(0), ElementsAre("medal 1: Bob 9", "medal 2: Ann 7 *"));
}

TEST_F(RankingTest, RowsFollowTheRanksWithMedalsForTheFirstThreeAndTheOwnRowTwice) {
    OpenAt(0);
    playFab.Answer<GetLeaderboardAroundPlayerRequest>(
        {{Entry("A", "Ann", 40, 0), Entry("B", "<b>Bob</b>", 30, 1), Entry("C", "Cat", 20, 2),
          Entry("PLAYER1", "Dan", 10, 3), Entry("E", "Eve", 5, 4)}});
    // These are the raw texts of the views, in which each "<" of a name has become "<lt>". Texts,
    // used below, gives the text as the player sees it.
    EXPECT_THAT(Rows(0), ElementsAre("medal 1: Ann 40", "medal 2: <lt>b>Bob<lt>/b> 30", "medal 3: Cat 20",
                                     "4: Dan 10 *", "5: Eve 5"));
    // The own row is shown a second time in a component apart from the list, with the same place
    // and score.
    EXPECT_EQ(Describe(*Board(0).myRankItemComponent), "4: Dan 10 *");
    EXPECT_FALSE(Board(0).emptyState->Active());
    // A name is shown as it was written, never as markup.
    EXPECT_THAT(Texts("ranking/stages/list/place-2"), ElementsAre("<b>Bob</b> 30"));
    EXPECT_THAT(Texts("ranking/stages/list/place-4"), ElementsAre("4 Dan 10"));

    // Far down the board, on rows that the pool hands out again in another order.
    clock.Advance(HalfHour + 1);
    Close();
    OpenAt(0);
    playFab.Answer<GetLeaderboardAroundPlayerRequest>(
        {{Entry("X", "Xan", 9, 118), Entry("PLAYER1", "Dan", 8, 119), Entry("Y", "Yul", 7, 120)}});
    // Rows used before with medals must now show numbers, so a reused row has to switch its old
    // medal off.
    EXPECT_THAT(Rows(0), ElementsAre("119: Xan 9", "120: Dan 8 *", "121: Yul 7"));
    // The first answer needed five rows and this one needs three, so two are free and no new row
    // was made.
    EXPECT_EQ(Board(0).rankItemComponentPool->FreeCount(), 2);
}

TEST_F(RankingTest, ABoardWithNobodyRankedOrOutOfReachSaysSo) {
    // A lone entry with score 0 does not count as ranked: it gets no row, the own rank is hidden
    // and the board says it is empty.
    OpenAt(1);
    EXPECT_EQ(playFab.Answer<GetLeaderboardAroundPlayerRequest>({{Entry("PLAYER1", "Ann", 0, 0)}}).StatisticName,
              "DuelScene");
    EXPECT_THAT(Rows(1), IsEmpty());
    EXPECT_FALSE(Board(1).myRankView->Active());
    EXPECT_THAT(Texts("ranking/duel/empty"),
                ElementsAre("No duel has been fought yet. Win one in the arena to lead this board!"));

    Close();
    OpenAt(2);
    playFab.Fail<GetLeaderboardAroundPlayerRequest>();
    EXPECT_THAT(Texts("ranking/control-point/empty"),
                ElementsAre("The leaderboard is out of reach. Open it again in a while."));
    EXPECT_THAT(TakeLog(Log::Level::Warning), testing::Contains(testing::HasSubstr("ConnectionError")));
    // The next showing asks again.
    Close();
    OpenAt(2);
    // Hardly any time has passed since the failure, so a failed request does not start the half
    // hour.
    EXPECT_EQ(playFab.Waiting<GetLeaderboardAroundPlayerRequest>(), 1);
}

TEST_F(RankingTest, GrantsBecomeItemsOnceAndThoseTheCatalogueLacksStay) {
    // Three cases in one answer: Potion has a count of 3, Crown is missing from the catalogue, and
    // Sword has no count, which makes it one item.
    playFab.Answer<GetUserInventoryRequest>(
        {{{"i1", "Potion", "Potion", 3}, {"i2", "Crown", "Crown", 2}, {"i3", "Sword", "Sword", std::nullopt}}});
    EXPECT_EQ(Bag().GetItemsCount("Potion"), 3);
    EXPECT_EQ(Bag().GetItemsCount("Sword"), 1);
    ASSERT_EQ(rewards->shown.size(), 1);
    // Two entries, one for each kind of item, and not the four single items.
    EXPECT_THAT(rewards->shown[0], testing::SizeIs(2));
    EXPECT_TRUE(Rules().SavePending());
    const auto revoked = playFab.Answer<RevokeInventoryItemsRequest>();
    std::vector<std::pair<std::string, std::string>> items;
    for (const RevokeInventoryItem& item : revoked.Items) items.emplace_back(item.ItemInstanceId, item.PlayFabId);
    // Only what was handed out is revoked. The Crown stays in the inventory, so later checks will
    // find it again.
    EXPECT_THAT(items, ElementsAre(Pair("i1", "PLAYER1"), Pair("i3", "PLAYER1")));

    // A reset that comes while a check is out does not start another, which would find the same grants.
    GameResetEventListener::Instance(GetScene()).OnGameReset();
    GameResetEventListener::Instance(GetScene()).OnGameReset();
    EXPECT_EQ(playFab.Waiting<GetUserInventoryRequest>(), 1);
    // The Crown alone leads to no revocation and opens no window.
    playFab.Answer<GetUserInventoryRequest>({{{"i2", "Crown", "Crown", 2}}});
    EXPECT_EQ(playFab.Waiting<RevokeInventoryItemsRequest>(), 0);
    EXPECT_THAT(rewards->shown, testing::SizeIs(1));
}

TEST_F(RankingTest, AResetBeforeTheRevocationHasAnsweredChecksNothing) {
    // The first round answers the inventory request sent at the start, while the second has to
    // cause its own by a reset. Until the revocation is answered, the inventory could still list
    // the same grant and it would be paid again. Either outcome, success or failure, lets the next
    // reset check once more.
    for (const bool revoked : {true, false}) {
        SCOPED_TRACE(revoked ? "revoked" : "revocation failed");
        if (!revoked) GameResetEventListener::Instance(GetScene()).OnGameReset();
        playFab.Answer<GetUserInventoryRequest>({{{"i1", "Potion", "Potion", 3}}});
        GameResetEventListener::Instance(GetScene()).OnGameReset();
        EXPECT_EQ(playFab.Waiting<GetUserInventoryRequest>(), 0);

        if (revoked) {
            playFab.Answer<RevokeInventoryItemsRequest>();
        } else {
            playFab.Fail<RevokeInventoryItemsRequest>();
        }
        GameResetEventListener::Instance(GetScene()).OnGameReset();
        EXPECT_EQ(playFab.Waiting<GetUserInventoryRequest>(), 1);
        // An empty answer ends this check, so that the next round can start a new one.
        playFab.Answer<GetUserInventoryRequest>();
    }
    // Each round hands out 3 potions, so two rounds make 6.
    EXPECT_EQ(Bag().GetItemsCount("Potion"), 6);
    TakeErrors();
}

TEST_F(RankingTest, AnEmptyOrFailedInventoryAwardsNothing) {
    playFab.Fail<GetUserInventoryRequest>();
    // The failed check must not block this one: the answer below needs a new request to be
    // waiting.
    GameResetEventListener::Instance(GetScene()).OnGameReset();
    playFab.Answer<GetUserInventoryRequest>();
    EXPECT_EQ(playFab.Waiting<RevokeInventoryItemsRequest>(), 0);
    EXPECT_THAT(rewards->shown, IsEmpty());
    EXPECT_THAT(Bag().items, IsEmpty());
    TakeLog(Log::Level::Warning);
}

TEST_F(RankingTest, TheStageBoardHearsOfEveryLoadAndStage) {
    // Each call answers one waiting update, so a second call succeeds only if a new one was sent.
    const auto stages = [this] {
        const auto sent = playFab.Answer<UpdatePlayerStatisticsRequest>();
        EXPECT_EQ(sent.PlayFabId, "PLAYER1");
        return fmt::format("{}={}", sent.Statistics.at(0).StatisticName, sent.Statistics.at(0).Value);
    };
    EXPECT_EQ(stages(), "Stages=1");
    // The event carries no number, so the stage has to be in the state before it is raised. The
    // value 4 is read from there.
    state.stage = 4;
    StageEventsListener::Instance(GetScene()).onStageCompleted.Raise();
    EXPECT_EQ(stages(), "Stages=4");
}

}  // namespace
}  // namespace quellmor
