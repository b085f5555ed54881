#include <set>

#include <gmock/gmock.h>

#include "arena/lobby/BattlesController.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/support/ArenaGames.h"
#include "platform/ui/WidgetSurvey.h"

namespace quellmor {
namespace {

using testing::IsEmpty;

/// What of the lobby and the stage a game shows on its screen: the cards, the panel of a search, the main screen,
/// the stage's title, boosters and offers, and the numbers of its blows.
std::set<std::string> LobbyAndStage(Game& game) {
    static const std::set<std::string, std::less<>> names{"arena/duel", "matching/arena", "main",  "stage",
                                                          "boosters",   "offers",         "damage"};
    Engine& engine = game.GetEngine();
    const Rect screen = Rect::Around(engine.viewport.pixels / 2, engine.viewport.pixels);
    std::set<std::string> shown;
    for (const SeenWidget& widget : SurveyWidgets(engine.GetScene())) {
        if (names.contains(widget.name) && !widget.rect.Intersection(screen).Empty()) shown.insert(widget.name);
    }
    return shown;
}

// One player waits with the lobby open, the other's play fills the room. From that frame on, nothing of the lobby
// or of the stage is drawn over the arena in either game, not even as it fades, until its countdown is over.
TEST(HandOverTest, AFullRoomGivesTheWholeScreenToTheArenaAtOnce) {
    ArenaGames games(2);
    for (int index = 0; index < games.Count(); ++index) {
        games.Start(index, PlayerClass::Warrior, "hero" + std::to_string(index));
        OfflineGameService::Instance(games.SceneOf(index)).gameState.stage = 10;
    }
    const auto lobby = [&](int index) -> BattlesController& {
        return games.SceneOf(index).Require<BattlesController>();
    };
    const auto match = [&](int index) { return games.SceneOf(index).Find<BattleRoomManager>(); };
    for (int index = 0; index < games.Count(); ++index) {
        lobby(index).Open();
        games.Run(1);
        EXPECT_THAT(LobbyAndStage(games.GameOf(index)), testing::IsSupersetOf({"arena/duel", "main", "boosters"}));
        lobby(index).PlayGame(*lobby(index).previewItems[0]);
    }

    std::vector<std::set<std::string>> overArena(games.Count());
    EXPECT_TRUE(games.RunUntil(30, [&] {
        bool fighting = true;
        for (int index = 0; index < games.Count(); ++index) {
            const BattlePreviewItem* card = lobby(index).SelectedBattleItem().Get();
            // Once a game's own countdown is over, the blows' numbers are the arena's.
            const bool ready = match(index) && match(index)->status == BattleStatus::Ready;
            if (card && card->status == BattleStatus::Matched && !ready)
                overArena[index].merge(LobbyAndStage(games.GameOf(index)));
            fighting &= ready;
        }
        return fighting;
    }));
    for (int index = 0; index < games.Count(); ++index) EXPECT_THAT(overArena[index], IsEmpty()) << index;
}

}  // namespace
}  // namespace quellmor
