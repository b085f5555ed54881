/*
 * Plays a whole duel between two games and checks what each one puts on its own screen. Both
 * heroes are made, both games pick the duel card in the lobby, and frames run until both matches
 * are ready. Each scene is then read for its markers, names and health bars, and for the stage
 * figures hidden during the fight. Once both results have opened and been closed, those figures
 * must be back.
 */
#include <gmock/gmock.h>

#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/lobby/BattlesController.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/results/BattleRewardsController.h"
#include "arena/support/ArenaGames.h"
#include "battle/fighters/HealthBar.h"
#include "core/rules/OfflineGameService.h"
#include "economy/online/OnlineRewardsController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/Label.h"
#include "platform/world/Sprite.h"
#include "progression/soul/SoulCharacter.h"

namespace quellmor {
namespace {

// An empty name means that the hero bears no name tag.
struct Seen {
    bool ownMarker = false;
    std::string name;
    std::string bar;
};

/// How one game shows the hero of that place.
Seen HeroAt(Scene& scene, int slot) {
    // Needs a hero already standing at that place, so it is called only after Fighting has held
    // for both games.
    const PhotonPlayerSpawner& hero = *scene.Require<BattleRoomManager>().spawnPoints.at(slot)->playerSpawner;
    Object& body = hero.playerAI->Owner();
    Seen seen;
    seen.ownMarker = body.Find("own marker") != nullptr;
    if (Object* tag = body.Find("name tag")) seen.name = tag->GetInChildren<Label>()->Text();
    seen.bar = body.GetInChildren<HealthBar>()->healthView->Require<Sprite>().PictureName();
    return seen;
}

bool Fighting(Scene& scene) {
    const BattleRoomManager* match = scene.Find<BattleRoomManager>();
    // False as long as the scene has no match at all, so it can be polled from the moment a card
    // is played.
    return match && match->status == BattleStatus::Ready;
}

bool CompanionShown(Scene& scene) {
    return scene.Require<SoulCharacter>().Owner().ActiveInScene();
}

bool GiftShown(Scene& scene) {
    const OnlineRewardsController& gift = scene.Require<OnlineRewardsController>();
    return gift.panel->Require<Canvas>().Enabled();
}

TEST(ArenaScenesTest, EachGameMarksItsOwnHeroNamesBothAndClearsTheStageFiguresForTheFight) {
    ArenaGames games(2);
    const std::vector<std::string> names{"Annora", "Brannoc"};
    for (int index = 0; index < 2; ++index) {
        games.Start(index, PlayerClass::Warrior, names[index]);
        OfflineGameService::Instance(games.SceneOf(index)).gameState.stage = 10;
        // As from its stage on.
        games.SceneOf(index).Require<SoulCharacter>().Owner().SetActive(true);
    }
    // The first is far stronger, so that the duel ends soon.
    for (HeroStatState& stat : OfflineGameService::Instance(games.SceneOf(0)).gameState.heroStatStates)
        stat.level = 400;
    games.Run(1);
    for (int index = 0; index < 2; ++index) {
        // Companion and gift must be showing beforehand, or finding them hidden in the fight would
        // prove nothing.
        ASSERT_TRUE(CompanionShown(games.SceneOf(index))) << "game " << index;
        ASSERT_TRUE(GiftShown(games.SceneOf(index))) << "game " << index;
        BattlesController& lobby = games.SceneOf(index).Require<BattlesController>();
        lobby.Open();
        games.Run(0.3);
        // The card is found by its type, so the test does not depend on the order of cards in the
        // lobby. Both games play the same one and so meet in one duel.
        for (const Handle<BattlePreviewItem>& card : lobby.previewItems) {
            if (card->definition.type == BattleType::DuelScene) lobby.PlayGame(*card);
        }
    }
    ASSERT_TRUE(games.RunUntil(30, [&] { return Fighting(games.SceneOf(0)) && Fighting(games.SceneOf(1)); }));

    for (int index = 0; index < 2; ++index) {
        Scene& scene = games.SceneOf(index);
        EXPECT_FALSE(CompanionShown(scene)) << "game " << index;
        EXPECT_FALSE(GiftShown(scene)) << "game " << index;
        int own = 0;
        for (int slot = 0; slot < 2; ++slot) {
            const Seen hero = HeroAt(scene, slot);
            // Which place a game's hero gets is not assumed. Ownership is asked of each place, and
            // the sum must be 1, so that a game owning both or neither fails.
            const bool mine = scene.Require<BattleRoomManager>().spawnPoints[slot]->playerSpawner->IsOwn();
            own += mine;
            EXPECT_EQ(hero.ownMarker, mine) << "game " << index << ", place " << slot;
            EXPECT_EQ(hero.bar, mine ? "battle/bar-green" : "battle/bar-red") << "game " << index;
            // With two games, 1 - index is the opponent: game 0 expects "Annora" on its own hero
            // and "Brannoc" on the other.
            EXPECT_EQ(hero.name, mine ? names[index] : names[1 - index]) << "game " << index;
        }
        EXPECT_EQ(own, 1) << "game " << index;
    }

    // Both screens have to be open before either is closed, since the two games may reach the end
    // in different frames.
    ASSERT_TRUE(games.RunUntil(60, [&] {
        return BattleRewardsController::Find(games.SceneOf(0))->IsOpen() &&
               BattleRewardsController::Find(games.SceneOf(1))->IsOpen();
    }));
    for (int index = 0; index < 2; ++index) BattleRewardsController::Find(games.SceneOf(index))->Close();
    games.Run(1);
    for (int index = 0; index < 2; ++index) {
        EXPECT_TRUE(CompanionShown(games.SceneOf(index))) << "game " << index;
        EXPECT_TRUE(GiftShown(games.SceneOf(index))) << "game " << index;
    }
}

}  // namespace
}  // namespace quellmor
