/*
 * Checks how a duel's pot is shared out and how a client applies the result it is sent. SharePot
 * is called directly with scores and survivors, and its updates, winners and log lines are
 * compared. The DuelResultTest cases hand result messages to the view of an idle match and read
 * the saved state, covering repeated, malformed and unrelated results.
 */
#include <gmock/gmock.h>

#include "arena/duel/DuelRoomManager.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonView.h"
#include "arena/scenes/Payload.h"
#include "arena/support/IdleMatchCore.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

/// The values of the illustration: a base win of 10, a tenth of the rank score staked, the winner takes the pot.
DuelArenaConfiguration Illustration() {
    return {.lostGoldAmount = 1000,
            .winnerGoldAmount = 5000,
            .baseWin = 10,
            .potContribution = 0.1f,
            .winnerMultiplier = 1,
            .lostMultiplier = 0};
}

TEST(DuelPotTest, SharesThePotAsInTheIllustration) {
    struct Case {
        const char* name;
        bool bAlive;
        std::vector<UpdateData> updates;
        std::vector<std::string> winners;
    };
    // A stakes a tenth of 50, which is 5, and B stakes 10, so the pot is 15. A winner's change is
    // the pot less the own stake plus the base win: 15 - 5 + 10 = 20 for A. When both live, each
    // side takes the whole pot, and B gets 15 - 10 + 10 = 15. A loser just loses the stake.
    const Case cases[] = {
        {"A kills B", false, {{"B", -10, 0, 1000}, {"A", 20, 10, 5000}}, {"A"}},
        {"the time runs out with both alive", true, {{"B", 15, 10, 5000}, {"A", 20, 10, 5000}}, {"B", "A"}},
    };
    for (const Case& c : cases) {
        const DuelPotResult result =
            SharePot({{.playFabId = "A", .teamId = 0, .arenaScore = 50, .alive = true},
                      {.playFabId = "B", .teamId = 1, .arenaScore = 200, .alive = c.bAlive}},
                     Illustration());
        // B's stake is capped at the base win and still the larger, so B comes first.
        EXPECT_EQ(result.updateData, c.updates) << c.name;
        EXPECT_EQ(result.winners, c.winners) << c.name;
    }
}

TEST(DuelPotTest, AScoreOfNothingStakesNothingAndALoserKeepsNothing) {
    const DuelPotResult result = SharePot({{.playFabId = "A", .teamId = 0, .arenaScore = 0, .alive = true},
                                           {.playFabId = "B", .teamId = 1, .arenaScore = -40, .alive = false}},
                                          Illustration());
    // Scores of 0 and -40 both stake 0, so the pot is empty: A gets only the base win of 10, and B
    // has nothing to lose but still receives the loser's gold.
    EXPECT_THAT(result.updateData, ElementsAre(UpdateData{"A", 10, 10, 5000}, UpdateData{"B", 0, 0, 1000}));
    EXPECT_THAT(result.winners, ElementsAre("A"));
}

TEST(DuelPotTest, ATeamSharesItsPotByStake) {
    // Team 0 stakes 4 and 6, team 1 stakes 10; team 0 wins the whole pot of 20.
    const DuelPotResult result = SharePot({{.playFabId = "A", .teamId = 0, .arenaScore = 40, .alive = true},
                                           {.playFabId = "B", .teamId = 1, .arenaScore = 100, .alive = false},
                                           {.playFabId = "C", .teamId = 0, .arenaScore = 60, .alive = true}},
                                          Illustration());
    // C owns 6 of the team's 10 and takes 12 of the pot: 12 - 6 + 10 = 16. A takes 8: 8 - 4 + 10 =
    // 14. The entries run from the largest stake to the smallest, across teams.
    EXPECT_THAT(result.updateData, ElementsAre(UpdateData{"B", -10, 0, 1000}, UpdateData{"C", 16, 10, 5000},
                                               UpdateData{"A", 14, 10, 5000}));
}

TEST(DuelPotTest, TheLogNamesAHeroWithoutANameByAStandIn) {
    // The capture has to exist before SharePot runs, since that call writes the lines.
    Log::Capture log;
    SharePot({{.playFabId = "A", .teamId = 0, .arenaScore = 50, .alive = true},
              {.playFabId = "B", .nickname = "Brannoc", .teamId = 1, .arenaScore = 200, .alive = false}},
             Illustration());
    const std::vector<std::string> lines = log.Take(Log::Level::Info);
    EXPECT_THAT(lines, testing::Contains("[Multiplayer] (no name) arenaScore=50"));
    // The logged playerScore is the change of 20 worked out for A, not the arena score of 50.
    EXPECT_THAT(lines, testing::Contains("[Multiplayer] (no name) is winner playerScore=20"));
    EXPECT_THAT(lines, testing::Contains("[Multiplayer] Brannoc arenaScore=200"));
}

/// A duel's rules on their own.
struct DuelResultTest : testing::Test {
    DuelResultTest() {
        // The manager gets its room manager before match.Wake(), so it wakes fully wired.
        duel = match.rules->Add<DuelRoomManager>(game.Rules());
        duel->roomManager = *core;
        match.Wake();
    }

    void Send(RoomValue::Array args) { view->Receive(DuelRoomManager::ProcessGameOverRpcName, args, 1); }

    // The maps hold the rank changes, the emblems and the gold, followed by the winners. OTHER
    // appears only in the first map, with the opposite change.
    static RoomValue::Array Result(std::int64_t change, std::int64_t emblems, std::int64_t gold) {
        return {Payload::ToValue(std::map<std::string, std::int64_t>{{"PLAYER1", change}, {"OTHER", -change}}),
                Payload::ToValue(std::map<std::string, std::int64_t>{{"PLAYER1", emblems}}),
                Payload::ToValue(std::map<std::string, std::int64_t>{{"PLAYER1", gold}}),
                Payload::ToValue(std::vector<std::string>{"PLAYER1"})};
    }

    TestGame game;
    // Built on game and the source of the handles below, so it has to stay between them.
    IdleMatchCore match{game};
    Handle<PhotonView> view = match.view;
    Handle<BattleRoomManager> core = match.core;
    Handle<DuelRoomManager> duel;
};

TEST_F(DuelResultTest, AppliesOneMatchResultOnce) {
    game.Load();
    game.state.arenaRankScore = 5;
    game.state.duelAttempts = 3;
    const std::int64_t gold = game.state.balanceGold;

    Send(Result(20, 10, 5000));
    Send(Result(20, 10, 5000));

    // 5 + 20 = 25; had the second message counted as well, this would be 45 and the attempts 1.
    EXPECT_EQ(game.state.arenaRankScore, 25);
    EXPECT_EQ(game.state.arenaEmblemPoints, 10);
    EXPECT_EQ(game.state.duelAttempts, 2);
    EXPECT_EQ(game.state.balanceGold, gold + 5000);
    // The statistic carries the new total, not the change.
    const auto statistic = game.playFab.Answer<UpdatePlayerStatisticsRequest>();
    EXPECT_EQ(statistic.Statistics.at(0).StatisticName, "DuelScene");
    EXPECT_EQ(statistic.Statistics.at(0).Value, 25);
    EXPECT_EQ(game.playFab.Waiting<UpdatePlayerStatisticsRequest>(), 0);
}

TEST_F(DuelResultTest, ARankScoreNeverDropsBelowNothing) {
    game.Load();
    game.state.arenaRankScore = 4;
    // 4 - 10 would be -6, and the score stops at 0 instead.
    Send(Result(-10, 0, 1000));
    EXPECT_EQ(game.state.arenaRankScore, 0);
}

TEST_F(DuelResultTest, DropsAResultOfTheWrongShapeAndStillTakesTheNextOne) {
    game.Load();
    game.state.duelAttempts = 3;
    RoomValue::Array wrongType = Result(20, 10, 5000);
    // A rank change has to be a whole number, so 20.5 spoils the result although its other parts
    // are good.
    wrongType[0] = RoomValue(RoomValue::Map{{"PLAYER1", RoomValue(20.5f)}});
    RoomValue::Array negativeGold = Result(20, 10, -5);
    // std::ref lets the list hold references, so the loop sends the two arrays without first
    // copying them into the list.
    for (RoomValue::Array& args : {std::ref(wrongType), std::ref(negativeGold)}) Send(args);
    Send({RoomValue(1)});
    EXPECT_EQ(game.state.duelAttempts, 3);

    // A dropped message must not count as the match's one result, or this good one would be
    // ignored as a repeat.
    Send(Result(20, 10, 5000));
    EXPECT_EQ(game.state.duelAttempts, 2);
}

TEST_F(DuelResultTest, APlayerWhomTheResultLeavesOutKeepsTheirState) {
    game.Load();
    game.state.duelAttempts = 3;
    // This id is in none of the result's maps, so there is no entry to apply.
    game.playFab.playerId = "SOMEONE";
    Send(Result(20, 10, 5000));
    EXPECT_EQ(game.state.duelAttempts, 3);
    EXPECT_TRUE(core);
}

}  // namespace
}  // namespace quellmor
