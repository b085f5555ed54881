/*
 * Checks the control point's scoring, the placing of arena slots and the way a match result
 * changes the player's saved state. Income, ranking and rewards are plain functions called with
 * numbers. The result tests build the rules on an idle match, hand messages straight to the
 * PhotonView and then read the game state and the statistic request that follows.
 */
#include <gmock/gmock.h>

#include "arena/controlpoint/CrystalArea.h"
#include "arena/controlpoint/CrystalTowerManager.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonView.h"
#include "arena/scenes/ArenaLayout.h"
#include "arena/scenes/Payload.h"
#include "arena/support/IdleMatchCore.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using Tower = CrystalTowerManager;

TEST(CrystalTowerTest, SharesTheIncomeToTheNearestEvenWhole) {
    struct Case {
        float income;
        int heroes;
        std::int32_t share;
    };
    // Halves go to the even neighbour: 5 / 2 = 2.5 gives 2, but 7 / 2 = 3.5 gives 4. With three
    // heroes 1.67 rounds up to 2, so the shares may add up to more than the income. No heroes
    // gives 0 instead of a division by zero.
    for (const Case c : {Case{5, 1, 5}, {5, 2, 2}, {5, 3, 2}, {7, 2, 4}, {5, 0, 0}})
        EXPECT_EQ(Tower::IncomeShare(c.income, c.heroes), c.share) << c.income << " among " << c.heroes;
}

TEST(CrystalTowerTest, TheTeamOfTheBestSingleScorerWins) {
    // Team 0 holds more points in all, but the best player is on team 1.
    const Tower::GameOver result = Tower::Rank({{"A", 30, 70, 0}, {"B", 45, 45, 1}, {"C", 40, 70, 0}});
    EXPECT_THAT(result.winners, ElementsAre("B"));
    // Places count from 0 and follow each player's own points, 45, 40 and 30, whatever their team.
    EXPECT_EQ(result.placeMap, (std::map<std::string, std::int32_t>{{"B", 0}, {"C", 1}, {"A", 2}}));
    // Team scores are keyed by player: A's entry is the 70 of the team, not A's own 30.
    EXPECT_EQ(result.teamScores.at("A"), 70);
}

TEST(CrystalTowerTest, RewardsTakeGoldAndExperienceFromOnesOwnPointsAndCoinsFromTheTeams) {
    const ControlPointArenaConfiguration configuration{.goldWinnerMultiplier = 12,
                                                       .goldDefaultMultiplier = 6,
                                                       .expWinnerMultiplier = 10,
                                                       .expDefaultMultiplier = 5,
                                                       .arenaCoinsWinnerMultiplier = 0.2f,
                                                       .arenaCoinsDefaultMultiplier = 0.1f};
    // The winner's gold is 30 * 12 = 360 and experience 30 * 10 = 300, both from own points; coins
    // are 70 * 0.2 = 14 from the team's.
    const Tower::Rewards winner = Tower::RewardsOf(configuration, true, 30, 70);
    EXPECT_EQ(winner.gold, 360);
    EXPECT_EQ(winner.experience, 300);
    EXPECT_EQ(winner.arenaCoins, 14);
    // The same points with the default multipliers: 30 * 6, 30 * 5 and 70 * 0.1.
    const Tower::Rewards loser = Tower::RewardsOf(configuration, false, 30, 70);
    EXPECT_EQ(loser.gold, 180);
    EXPECT_EQ(loser.experience, 150);
    EXPECT_EQ(loser.arenaCoins, 7);
}

TEST(ArenaLayoutTest, TeamsTakeTurnsAndFaceEachOtherInsideTheField) {
    for (const int perTeam : {1, 3}) {
        const std::vector<SlotPlace> places = SlotPlaces({.teamsCount = 2, .playersCountPerTeam = perTeam});
        ASSERT_EQ(places.size(), static_cast<std::size_t>(2 * perTeam));
        for (std::size_t i = 0; i < places.size(); ++i) {
            const SlotPlace& place = places[i];
            // Slots alternate between the teams, so even indexes are team 0, on the left and
            // facing right.
            EXPECT_EQ(place.teamId, static_cast<std::int32_t>(i % 2));
            EXPECT_EQ(place.position.x < 0, place.teamId == 0);
            EXPECT_EQ(place.direction, place.teamId == 0 ? CharacterDirection::Right : CharacterDirection::Left);
            // Within the field's band of depths, and on the screen.
            EXPECT_GE(place.position.y, -2.0f);
            EXPECT_LE(place.position.y, -0.6f);
            EXPECT_LT(std::abs(place.position.x), 2.2f);
            // Compares each pair of slots once, so that no two heroes start on top of each other.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT((place.position - places[j].position).Length(), 0.4f) << i << " and " << j;
        }
    }
}

/// The control point's rules on their own.
struct CrystalResultTest : testing::Test {
    CrystalResultTest() {
        // The handles and the configuration are set before match.Wake(), so the components wake
        // with them in place.
        Object& rules = *match.rules;
        auto& tower = rules.Add<Tower>(game.Rules());
        tower.battleRoomManager = *core;
        tower.photonView = *view;
        tower.crystalAreaCollisionHandler = rules.AddChild("area").Add<CrystalArea>();
        this->tower = tower;
        // Only the winner's multipliers are given, because PLAYER1 wins in Result().
        game.configuration.controlPointConfiguration = {.goldWinnerMultiplier = 12,
                                                        .expWinnerMultiplier = 10,
                                                        .arenaCoinsWinnerMultiplier = 0.2f,
                                                        .winnerGrantItems = {"Ring"}};
        match.Wake();
    }

    void Send(RoomValue::Array args) { view->Receive(Tower::GameOverRpcName, args, 1); }

    // The places, two score maps and the winners, in the order the message carries them. The score
    // maps are equal, so own points and team points are both 30 for PLAYER1.
    static RoomValue::Array Result() {
        using Scores = std::map<std::string, std::int32_t>;
        return {Payload::ToValue(Scores{{"PLAYER1", 0}, {"OTHER", 1}}),
                Payload::ToValue(Scores{{"PLAYER1", 30}, {"OTHER", 20}}),
                Payload::ToValue(Scores{{"PLAYER1", 30}, {"OTHER", 20}}),
                Payload::ToValue(std::vector<std::string>{"PLAYER1"})};
    }

    TestGame game;
    // Declaration order matters: match is built on game, and the handles below are copied from
    // match.
    IdleMatchCore match{game};
    Handle<PhotonView> view = match.view;
    Handle<BattleRoomManager> core = match.core;
    Handle<Tower> tower;
};

TEST_F(CrystalResultTest, AppliesOneMatchResultOnce) {
    game.Load();
    game.state.controlPointsAttempts = 3;
    game.state.controlPointsRankScore = 7;
    const std::int64_t gold = game.state.balanceGold;

    Send(Result());
    Send(Result());

    // One attempt is spent, the rank score grows by the 30 points from 7 to 37, coins by 30 * 0.2
    // = 6 and gold by 30 * 12 = 360. Applying the second message too would leave 1 attempt and a
    // score of 67.
    EXPECT_EQ(game.state.controlPointsAttempts, 2);
    EXPECT_EQ(game.state.controlPointsRankScore, 37);
    EXPECT_EQ(game.state.balanceArenaCoins, 6);
    EXPECT_EQ(game.state.balanceGold, gold + 360);
    EXPECT_EQ(std::ranges::count_if(game.state.playerInventoryCollection.items,
                                    [](const ItemPtr& item) { return item->id == "Ring"; }),
              1);
    const auto statistic = game.playFab.Answer<UpdatePlayerStatisticsRequest>();
    EXPECT_EQ(statistic.Statistics.at(0).StatisticName, "ControlPointScene");
    EXPECT_EQ(statistic.Statistics.at(0).Value, 37);
    // Answer took the one request, so none waiting means the repeated result sent no second
    // statistic.
    EXPECT_EQ(game.playFab.Waiting<UpdatePlayerStatisticsRequest>(), 0);
}

TEST_F(CrystalResultTest, DropsPointsAndResultsOfTheWrongShape) {
    game.Load();
    game.state.controlPointsAttempts = 3;
    RoomValue::Array wrong = Result();
    // Just the winners' list is wrong, holding a number where a name belongs; the other three
    // parts are good.
    wrong[3] = RoomValue(RoomValue::Array{RoomValue(5)});
    Send(wrong);
    view->Receive(Tower::AddCrystalPointsRpcName, {RoomValue(1001), RoomValue(2.5f), RoomValue(std::int64_t{1})},
                  1);
    // An untouched count shows that the result is dropped whole, not applied up to its bad part.
    EXPECT_EQ(game.state.controlPointsAttempts, 3);
    EXPECT_EQ(tower->TeamPoints(0), 0);
}

}  // namespace
}  // namespace quellmor
