/*
 * Checks the arena lobby through what a player taps and sees: the daily refill, leagues, buying an
 * attempt, a locked card, cancelling a search and the emblem bonus. The fixture builds the lobby's
 * screens over two small arenas. Tests change the shared game state, open the lobby, tap widgets
 * by name and let time run before they read texts, statuses and errors. Opening can refill
 * attempts and clear scores, so a test that needs its own values sets them afterwards.
 */
#include "arena/currency/CurrencyViews.h"
#include "arena/lobby/LobbyScreen.h"
#include "arena/match/ArenaContent.h"
#include "platform/ui/input/InputRouter.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using testing::Not;

constexpr int DuelStage = 5;

ArenaContent TwoArenas() {
    ArenaContent arenas;
    arenas.duel.definition = {.type = BattleType::DuelScene, .teamsCount = 2, .playersCountPerTeam = 1};
    arenas.duel.requiredStage = DuelStage;
    arenas.controlPoint.definition = {
        .type = BattleType::ControlPointScene, .teamsCount = 2, .playersCountPerTeam = 1};
    return arenas;
}

class LobbyTest : public ScreenTest {
protected:
    // The configuration and the stage are set before the screens are spawned and the first frame
    // runs. The stage equals the duel's required one, so the duel is open in each test that does
    // not lower it.
    LobbyTest() {
        DuelArenaConfiguration& duel = configuration.duelConfiguration;
        duel.leagueMatchingStep = 100;
        duel.duelAttemptPrice = 25;
        duel.maxAttempts = 5;
        duel.emblemPointsMultiplier = 0.02f;
        configuration.controlPointConfiguration.leagueMatchingStep = 100;
        configuration.controlPointConfiguration.maxAttempts = 3;
        state.stage = DuelStage;
        Root().Spawn([this](Object& object) { lobby = &AddArenaLobbyScreens(object, Rules(), TwoArenas()); });
        Frame();
        Rules().onError.Add(*lobby, [this](const std::string& message) { errors.push_back(message); });
    }

    // Relies on the lobby listing the duel first and the control point second; any type but the
    // duel gives the second card.
    BattlePreviewItem& Card(BattleType type) const {
        return *lobby->previewItems[type == BattleType::DuelScene ? 0 : 1];
    }
    std::string Text(std::string_view name) const {
        const auto texts = Texts(name);
        return texts.empty() ? "" : texts.front();
    }
    void OpenLobby() {
        lobby->Open();
        Run(0.5);
    }
    void Reopen() {
        lobby->Close();
        Run(0.5);
        OpenLobby();
    }

    BattlesController* lobby = nullptr;
    std::vector<std::string> errors;
};

TEST_F(LobbyTest, TheFirstOpeningOfEachUtcDayRefillsTheAttemptsAndClearsTheScores) {
    state.duelAttempts = 1;
    state.arenaRankScore = 120;
    state.controlPointsRankScore = 80;
    OpenLobby();
    EXPECT_EQ(state.duelAttemptsResetDate, "2026-01-05");
    EXPECT_EQ(state.duelAttempts, 5);
    EXPECT_EQ(state.controlPointsAttempts, 3);
    EXPECT_EQ(state.arenaRankScore, 0);
    EXPECT_EQ(state.controlPointsRankScore, 0);

    // Later the same day, with every attempt used.
    state.duelAttempts = 0;
    state.controlPointsAttempts = 0;
    state.arenaRankScore = 40;
    // Eleven hours on it is still the same UTC day, so reopening must leave the 0 attempts and the
    // score of 40. This and the next step across midnight hold only while the fixture's clock
    // starts around noon.
    clock.Advance(11 * 3600);
    Reopen();
    EXPECT_EQ(state.duelAttempts, 0);
    EXPECT_EQ(state.arenaRankScore, 40);
    EXPECT_EQ(Text("arena/duel/attempts"), "0/5");
    EXPECT_EQ(Text("arena/duel/score"), "40");

    clock.Advance(3600);
    Reopen();
    EXPECT_EQ(state.duelAttemptsResetDate, "2026-01-06");
    EXPECT_EQ(Text("arena/duel/attempts"), "5/5");
    EXPECT_EQ(Text("arena/control-point/attempts"), "3/3");
    EXPECT_EQ(Text("arena/duel/score"), "0");
}

// Rounding goes towards minus infinity, not towards zero as C++ integer division does: -30 over a
// step of 100 is league -1, where plain division gives 0. An exact -100 stays at -1, and -101
// falls to -2.
TEST_F(LobbyTest, TheLeagueIsTheScoreOverTheStepRoundedDown) {
    const std::tuple<BattleType, std::int64_t, int> cases[] = {
        {BattleType::DuelScene, 250, 2},         {BattleType::DuelScene, 99, 0},
        {BattleType::DuelScene, -30, -1},        {BattleType::DuelScene, -100, -1},
        {BattleType::DuelScene, -101, -2},       {BattleType::ControlPointScene, 250, 2},
        {BattleType::ControlPointScene, -30, -1}};
    for (const auto& [type, score, league] : cases) {
        // The other arena's score is zeroed, so a league read from the wrong field would give 0
        // where 250 must give 2.
        state.arenaRankScore = type == BattleType::DuelScene ? score : 0;
        state.controlPointsRankScore = type == BattleType::DuelScene ? 0 : static_cast<int>(score);
        EXPECT_EQ(lobby->GetLeague(type), league) << NameOf(type) << " " << score;
    }
}

TEST_F(LobbyTest, PlayingWithoutAttemptsSellsOneForTheDuelsPriceWhicheverTheArena) {
    OpenLobby();
    // Emptied after the opening, which would otherwise refill it to 3.
    state.controlPointsAttempts = 0;
    state.balanceGems = 30;
    Tap("arena/control-point/play");
    Run(0.5);
    // The 25 comes from the duel's configuration, the only one given a price here.
    EXPECT_THAT(Texts("arena-buy/buy/price"), ElementsAre("25"));
    EXPECT_EQ(Card(BattleType::ControlPointScene).status, BattleStatus::Idle);
    EXPECT_THAT(Seen("matching/arena"), IsEmpty());

    Tap("arena-buy/buy");
    Run(0.5);
    EXPECT_EQ(state.balanceGems, 5);
    EXPECT_EQ(state.controlPointsAttempts, 1);
    EXPECT_EQ(state.duelAttempts, 5);
    EXPECT_THAT(Seen("arena-buy"), IsEmpty());
    EXPECT_EQ(Text("arena/control-point/attempts"), "1/3");

    // Too few gems: nothing changes, and the offer stays.
    state.controlPointsAttempts = 0;
    Tap("arena/control-point/play");
    Run(0.5);
    Tap("arena-buy/buy");
    Run(0.5);
    EXPECT_EQ(state.balanceGems, 5);
    EXPECT_EQ(state.controlPointsAttempts, 0);
    EXPECT_THAT(Seen("arena-buy"), Not(IsEmpty()));
}

TEST_F(LobbyTest, ALockedCardOnlySaysWhichStageOpensIt) {
    state.stage = DuelStage - 1;
    OpenLobby();
    Tap("arena/duel/play");
    Run(0.5);
    EXPECT_THAT(errors, ElementsAre("Unlocks at stage 5"));
    EXPECT_EQ(Card(BattleType::DuelScene).status, BattleStatus::Idle);
    EXPECT_THAT(Seen("matching/arena"), IsEmpty());
    EXPECT_THAT(Seen("arena-buy"), IsEmpty());
}

// With the lobby open, the panel of a search lies over the lobby's shade and clear of its window, so that what it
// shows is seen and its own cancel ends the search.
TEST_F(LobbyTest, ASearchCanBeCancelledFromThePanelWithTheLobbyOpen) {
    OpenLobby();
    Tap("arena/duel/play");
    Run(1.5);
    EXPECT_EQ(Card(BattleType::DuelScene).status, BattleStatus::Matching);
    // Neither the lobby's shade nor its window's frame is over the panel's top or its cancel.
    for (const char* name : {"matching/arena", "matching/cancel"}) {
        // Probes one unit inside the widget's corner for the widget that input would reach there.
        // A path that starts with the panel's name shows that nothing of the lobby takes the tap
        // first.
        const Widget* hit = InputRouter::Of(GetScene()).WidgetAt(Seen(name).at(0).rect.min + Vec2{1, 1});
        EXPECT_TRUE(hit && hit->Path().starts_with("matching")) << name << " under " << (hit ? hit->Path() : "");
    }

    Tap("matching/cancel");
    Run(0.5);
    EXPECT_EQ(Card(BattleType::DuelScene).status, BattleStatus::Idle);
    EXPECT_THAT(Seen("matching/arena"), IsEmpty());
    EXPECT_THAT(Texts("arena/duel/play"), ElementsAre("Fight"));
}

// The second tap must restart the timeout, not let the first one run out. With a timeout T, the
// text is still up T - 0.5 after the second tap, which is 2T - 1.5 after the first, and gone at T
// + 0.5.
TEST_F(LobbyTest, TheEmblemBonusExplainsItselfForTheWholeTimeoutAfterEachTap) {
    auto& emblems = Root()
                        .Spawn([this](Object& object) { object.Add<EmblemScoreController>(state); })
                        .Require<EmblemScoreController>();
    BindEmblems(emblems, lobby->Owner(), *lobby);
    // At 0.02% a point, 1500 points make a bonus of 1500 x 0.02 = 30%.
    state.arenaEmblemPoints = 1500;
    OpenLobby();
    EXPECT_EQ(Text("arena/emblems/value"), "1.5K");

    Tap("arena/emblems");
    Run(emblems.descriptionTimeout - 1);
    EXPECT_THAT(Texts("arena/emblems-info/text"),
                ElementsAre("Each emblem point adds 0.02% to your damage in the arena. Your bonus: +30%."));
    Tap("arena/emblems");
    Run(emblems.descriptionTimeout - 0.5);
    EXPECT_TRUE(emblems.DescriptionShown());
    Run(1);
    EXPECT_FALSE(emblems.DescriptionShown());
}

}  // namespace
}  // namespace quellmor
