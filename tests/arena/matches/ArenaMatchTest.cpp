#include <gmock/gmock.h>

#include "arena/controlpoint/CrystalTowerManager.h"
#include "arena/duel/DuelRoomManager.h"
#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "arena/lobby/BattlesController.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/results/BattleRewardsController.h"
#include "arena/support/ArenaGames.h"
#include "battle/actions/AttackActionRunner.h"
#include "battle/actions/AutoMoveAction.h"
#include "battle/death/PlayerDeadController.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/HealthBar.h"
#include "battle/hud/AutoPlayView.h"
#include "battle/skills/AutoSkillAction.h"
#include "battle/skills/EnergyController.h"
#include "battle/stage/LevelController.h"
#include "core/rules/OfflineGameService.h"
#include "economy/boosters/BoosterController.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/input/InputRouter.h"
#include "presentation/notifications/NotificationController.h"

namespace quellmor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a player sees of the lobby and the match in one of the games, and what a player does there.
struct Player {
    ArenaGames& games;
    int index;

    Scene& GetScene() const { return games.SceneOf(index); }
    OfflineGameService& Rules() const { return OfflineGameService::Instance(GetScene()); }
    GameState& State() const { return Rules().gameState; }
    BattlesController& Lobby() const { return GetScene().Require<BattlesController>(); }
    BattlePreviewItem& Card(BattleType type) const {
        for (const Handle<BattlePreviewItem>& card : Lobby().previewItems) {
            if (card->definition.type == type) return *card;
        }
        throw std::logic_error("no card");
    }
    BattleRoomManager* Match() const { return GetScene().Find<BattleRoomManager>(); }
    BattleRewardsController& Results() const { return *BattleRewardsController::Find(GetScene()); }
    LevelController& Stage() const { return GetScene().Require<LevelController>(); }

    bool Fighting() const { return Match() && Match()->status == BattleStatus::Ready; }
    /// The stage battle runs, the boosters can be clicked and the speed-up drains again.
    bool BackOnStage() const {
        return Stage().runningSequence && GetScene().Require<BoosterController>().intractable &&
               games.GameOf(index).GetEngine().time.scale == 2 && !Lobby().SelectedBattleItem();
    }
    /// The health of the hero of that place as this game shows it.
    float Health(int slot) const {
        const PhotonPlayerSpawner* hero = Match()->spawnPoints.at(slot)->playerSpawner.Get();
        return hero && hero->playerAI ? hero->playerAI->stats.health : -1;
    }

    /// The texts that float over the battle now, such as damage numbers.
    int FloatingTexts() const {
        const auto& texts = GetScene().Require<NotificationController>();
        int shown = 0;
        for (const Handle<TextNotificationPool>& pool :
             {texts.damageNotificationPool, texts.critDamagePool, texts.blockedDamagePool, texts.missedHitPool,
              texts.expNotificationPool}) {
            for (std::size_t i = 0; i < pool->Owner().ChildCount(); ++i) shown += pool->Owner().Child(i).Active();
        }
        return shown;
    }
    /// The stage's countdown of a fallen hero ("Back soon") is up.
    bool AwaitsStageHero() const {
        const auto* respawn = GetScene().Find<PlayerRespawnController>();
        return respawn && respawn->root && respawn->root->ActiveInScene();
    }

    /// The places whose view id some avatar of this game does not translate to the place's current hero, as
    /// blows and calls are translated.
    int UnmappedHeroes() const {
        int unmapped = 0;
        for (const Handle<PhotonSpawnPoint>& slot : Match()->spawnPoints) {
            const PhotonPlayerSpawner* hero = slot->playerSpawner.Get();
            if (!hero || !hero->playerAI) continue;
            for (const Handle<PhotonSpawnPoint>& other : Match()->spawnPoints) {
                const auto& known = other->playerSpawner->photonViewInstances->ViewIdToCharacterMap;
                const auto found = known.find(hero->ViewId());
                unmapped += found == known.end() || found->second.Get() != hero->playerAI.Get();
            }
        }
        return unmapped;
    }

    /// The heroes that stand in this game without their health bar over them.
    int StandingWithoutBar() const {
        int unbarred = 0;
        for (const Handle<PhotonSpawnPoint>& slot : Match()->spawnPoints) {
            const PhotonPlayerSpawner* hero = slot->playerSpawner.Get();
            if (!hero || !hero->IsAlive()) continue;
            const HealthBar* bar = hero->playerAI->Owner().GetInChildren<HealthBar>();
            unbarred += !bar || !bar->Owner().ActiveInScene();
        }
        return unbarred;
    }

    /// The board's respawn countdowns that have gone since the last look without shrinking away first. `shown`
    /// keeps the size of each one that was up at the last look.
    int DialsGoneAtFullSize(std::map<const Object*, float>& shown) const {
        int abrupt = 0;
        for (const PlayerCrystalData& entry : Tower()->playerCrystalDataList) {
            const Object& dial = entry.playerRespawnView->Owner();
            if (dial.ActiveInScene()) {
                shown[&dial] = dial.scale.x;
            } else if (const auto last = shown.find(&dial); last != shown.end()) {
                abrupt += last->second >= 1;
                shown.erase(last);
            }
        }
        return abrupt;
    }

    CrystalTowerManager* Tower() const { return GetScene().Find<CrystalTowerManager>(); }
    /// Each place's personal points and each team's points, as this game counts them.
    std::vector<std::int32_t> Points() const {
        std::vector<std::int32_t> points;
        for (const Handle<PhotonSpawnPoint>& slot : Match()->spawnPoints)
            points.push_back(slot->playerSpawner ? Tower()->PersonalPoints(slot->playerSpawner->ViewId()) : -1);
        for (const auto& [team, slots] : Match()->Teams()) points.push_back(Tower()->TeamPoints(team));
        return points;
    }

    PhotonPlayerSpawner& Hero(int slot) const { return *Match()->spawnPoints.at(slot)->playerSpawner; }
    /// The place of this game's own hero.
    int OwnSlot() const {
        for (const Handle<PhotonSpawnPoint>& slot : Match()->spawnPoints) {
            if (slot->playerSpawner && slot->playerSpawner->IsOwn()) return slot->index;
        }
        throw std::logic_error("no own hero");
    }
    /// A tap on the screen where that point of the world is shown.
    void TapAt(Vec2 world) const {
        Engine& engine = games.GameOf(index).GetEngine();
        const Vec2 pixel = Camera::Of(GetScene()).WorldToPixels(engine.viewport) * world;
        InputRouter::Of(GetScene()).PointerDown(pixel);
        InputRouter::Of(GetScene()).PointerUp(pixel);
    }

    /// Opens the lobby from the main screen, as the menu does, and plays the card.
    void Play(BattleType type, std::int64_t rankScore = 0) const {
        State().stage = 10;
        // A speed-up in the bank, which the match suspends.
        State().speedupState.totalTime = 3'600'000;
        Lobby().Open();
        games.Run(0.3);
        if (type == BattleType::DuelScene) {
            State().arenaRankScore = rankScore;
        } else {
            State().controlPointsRankScore = static_cast<int>(rankScore);
        }
        Lobby().PlayGame(Card(type));
    }
    /// The gold awarded from now on, each award apart. The stage's loot keeps coming in while its last flights
    /// land.
    std::shared_ptr<const std::vector<std::int64_t>> GoldAwards() const {
        auto awards = std::make_shared<std::vector<std::int64_t>>();
        Rules().onGoldAwarded.Add(Rules(), [awards](std::int64_t amount) { awards->push_back(amount); });
        return awards;
    }
    /// Makes the master of the room hand it to this player's game, as it does to the smoother one.
    void TakeMaster(const Player& master) const {
        PhotonNetwork::Instance(master.GetScene())
            .client->SetMasterClient(PhotonNetwork::Instance(GetScene()).LocalActor());
    }
    /// Every stat of the hero many levels up, so that it wins.
    void Strengthen() const {
        for (HeroStatState& stat : State().heroStatStates) stat.level = 400;
    }
    /// The stage's switch of automatic skills, which the match turns off and publishes.
    void SwitchAutoPlay(bool isOn) const { GetScene().Require<AutoUseSwitch>().toggle->SetOn(isOn); }
};

struct ArenaMatchTest : testing::Test {
    std::vector<Player> Players(ArenaGames& games, const std::vector<PlayerClass>& classes = {}) {
        std::vector<Player> players;
        for (int index = 0; index < games.Count(); ++index) {
            const PlayerClass playerClass = index < static_cast<int>(classes.size()) ? classes[index]
                                            : index % 2                              ? PlayerClass::Wizard
                                                                                     : PlayerClass::Warrior;
            games.Start(index, playerClass, "hero" + std::to_string(index));
            players.push_back({games, index});
        }
        return players;
    }

    static bool All(const std::vector<Player>& players, const std::function<bool(const Player&)>& check) {
        return std::ranges::all_of(players, check);
    }

    /// Both play the duel, the first with the much stronger hero, until the fight is on in both games.
    std::vector<Player> FightDuel(ArenaGames& games) {
        std::vector<Player> players = Players(games);
        players[0].Strengthen();
        for (const Player& player : players) player.Play(BattleType::DuelScene, 50);
        EXPECT_TRUE(games.RunUntil(30, [&] { return All(players, &Player::Fighting); }));
        return players;
    }

    /// The control point of the content, shorter, with that many players a team.
    static ArenaContent ShortControlPoint(int playersCountPerTeam) {
        ArenaContent arenas = LoadArenaContent(ContentFolder());
        arenas.controlPoint.definition.playersCountPerTeam = playersCountPerTeam;
        arenas.controlPoint.matchMaxTime = 15'000;
        return arenas;
    }

    /// Plays the control point to its end; each game's last count of the points before its result came.
    /// `onFight` runs once the fight is on in every game.
    std::vector<std::vector<std::int32_t>> PlayControlPoint(ArenaGames& games, std::vector<Player>& players,
                                                            const std::function<void()>& onFight = {}) {
        for (const Player& player : players) player.Play(BattleType::ControlPointScene, 5);
        // The stage's numbers are cleared as the arena comes; one of its last blows may still land in that frame.
        std::vector<int> textsOverArena(players.size(), -1);
        EXPECT_TRUE(games.RunUntil(60, [&] {
            for (const Player& player : players) {
                if (textsOverArena[player.index] < 0 && player.Match())
                    textsOverArena[player.index] = player.FloatingTexts();
            }
            return std::ranges::count(textsOverArena, -1) == 0;
        }));
        EXPECT_THAT(textsOverArena, testing::Each(testing::Le(1)));
        EXPECT_TRUE(games.RunUntil(60, [&] { return All(players, &Player::Fighting); }));
        if (onFight) onFight();
        std::vector<std::vector<std::int32_t>> points(players.size());
        // Heroes fall and come back meanwhile, in every game with their bars, and the countdowns close as they
        // come.
        int unmapped = 0;
        int unbarred = 0;
        int abrupt = 0;
        std::vector<std::map<const Object*, float>> dials(players.size());
        EXPECT_TRUE(games.RunUntil(60, [&] {
            for (const Player& player : players) {
                if (!player.Tower()) continue;
                points[player.index] = player.Points();
                unmapped += player.UnmappedHeroes();
                unbarred += player.StandingWithoutBar();
                abrupt += player.DialsGoneAtFullSize(dials[player.index]);
            }
            return All(players, [](const Player& player) { return player.Results().IsOpen(); });
        }));
        EXPECT_EQ(unmapped, 0);
        EXPECT_EQ(unbarred, 0);
        EXPECT_EQ(abrupt, 0);
        return points;
    }

    /// The skills that the other games replayed on their copies, by id, as often as they did.
    std::map<std::string, int> Replays() {
        std::map<std::string, int> replays;
        const std::string said = " replayed as another player's";
        for (const std::string& line : log.Take(Log::Level::Info)) {
            const std::size_t end = line.find(said);
            if (end == std::string::npos) continue;
            const std::size_t start = line.rfind(' ', end - 1) + 1;
            ++replays[line.substr(start, end - start)];
        }
        return replays;
    }

    /// The messages of the room that some game refused, such as blows between heroes that it does not know. The
    /// server's own refusals are left out: a tick on its way as the master hands over is refused there, rightly.
    std::vector<std::string> Dropped() {
        std::vector<std::string> dropped;
        for (const std::string& line : log.Take(Log::Level::Warning)) {
            if (line.find("ropped") != std::string::npos && !line.starts_with("[Rooms]")) dropped.push_back(line);
        }
        return dropped;
    }

    int MatchesCompleted() {
        int count = 0;
        for (const std::string& line : log.Take(Log::Level::Info))
            count += line.find("Event MatchCompleted published") != std::string::npos;
        return count;
    }

    Log::Capture log;
};

TEST_F(ArenaMatchTest, ADuelPlaysToItsEndAndBothGamesSettleTheSamePot) {
    ArenaGames games(2);
    std::vector<Player> players = Players(games);
    Player& a = players[0];
    Player& b = players[1];
    a.Strengthen();
    // Both come with their automatic skills on, as most players do.
    for (const Player& player : players) player.SwitchAutoPlay(true);
    a.Play(BattleType::DuelScene, 50);
    b.Play(BattleType::DuelScene, 200);
    const int attempts = a.State().duelAttempts;

    ASSERT_TRUE(games.RunUntil(30, [&] { return All(players, &Player::Fighting); }));
    const auto goldA = a.GoldAwards();
    const auto goldB = b.GoldAwards();
    EXPECT_FALSE(a.Stage().runningSequence);
    EXPECT_EQ(games.GameOf(0).GetEngine().time.scale, 1);
    EXPECT_FALSE(a.GetScene().Require<BoosterController>().intractable);
    // The way out goes once the fight is on.
    EXPECT_TRUE(games.RunUntil(1, [&] { return !a.Lobby().leaveControl->ActiveInScene(); }));
    // The master hands over, as it does to the smoother game, and the new one's switch publishes its settings:
    // the arena that is on stays the only one.
    b.TakeMaster(a);
    games.Run(0.3);
    b.SwitchAutoPlay(false);

    // Both show the same health of both heroes, once the stream's lag has passed; a loaded machine lengthens it.
    const auto agree = [&] {
        for (int slot = 0; slot < 2; ++slot) {
            const float mine = a.Health(slot), theirs = b.Health(slot);
            if (std::abs(mine - theirs) > std::max(mine, theirs) * 0.35f + 1) return false;
        }
        return true;
    };
    int compared = 0;
    games.RunUntil(120, [&] {
        if (!a.Fighting() || !b.Fighting()) return true;
        games.Run(0.3);
        EXPECT_TRUE(games.RunUntil(2, [&] { return !a.Fighting() || !b.Fighting() || agree(); }))
            << "healths " << a.Health(0) << " " << a.Health(1) << " against " << b.Health(0) << " " << b.Health(1);
        ++compared;
        return false;
    });
    EXPECT_GT(compared, 0);

    ASSERT_TRUE(games.RunUntil(10, [&] { return a.Results().IsOpen() && b.Results().IsOpen(); }));
    games.Run(1);
    EXPECT_TRUE(a.Results().winner);
    EXPECT_FALSE(b.Results().winner);
    const DuelArenaConfiguration& duel = a.Rules().gameConfiguration.duelConfiguration;
    EXPECT_EQ(a.State().arenaRankScore, 50 + 20);
    EXPECT_EQ(b.State().arenaRankScore, 200 - 10);
    EXPECT_EQ(a.State().arenaEmblemPoints, 10);
    EXPECT_EQ(b.State().arenaEmblemPoints, 0);
    EXPECT_THAT(*goldA, Contains(duel.winnerGoldAmount).Times(1));
    EXPECT_THAT(*goldB, Contains(duel.lostGoldAmount).Times(1));
    EXPECT_EQ(a.State().duelAttempts, attempts - 1);
    EXPECT_EQ(b.State().duelAttempts, attempts - 1);
    // The event goes out in an HTTP call of its own, which a loaded machine may take a while to answer.
    int completed = 0;
    EXPECT_TRUE(games.RunUntil(30, [&] { return (completed += MatchesCompleted()) >= 1; }));
    games.Run(1);
    EXPECT_EQ(completed + MatchesCompleted(), 1);
    EXPECT_TRUE(All(players, &Player::BackOnStage));
    EXPECT_THAT(Dropped(), IsEmpty());
}

TEST_F(ArenaMatchTest, WithTheRoomServiceFarAwayADuelStillEndsAlikeOnBothSides) {
    ArenaGames games(2, 150);
    std::vector<Player> players = FightDuel(games);
    ASSERT_TRUE(games.RunUntil(60, [&] { return players[0].Results().IsOpen() && players[1].Results().IsOpen(); }));
    EXPECT_TRUE(players[0].Results().winner);
    EXPECT_FALSE(players[1].Results().winner);
    // The master hands over as it leaves; the new one must not settle the duel a second time its own way.
    EXPECT_EQ(players[0].State().arenaRankScore, 50 + 15);
    EXPECT_EQ(players[1].State().arenaRankScore, 50 - 5);
    // The server publishes the event a little after the results, so it is counted until both are back and after.
    int completed = MatchesCompleted();
    EXPECT_TRUE(games.RunUntil(5, [&] {
        completed += MatchesCompleted();
        return All(players, &Player::BackOnStage);
    }));
    games.Run(1);
    EXPECT_EQ(completed + MatchesCompleted(), 1);
}

TEST_F(ArenaMatchTest, WhenTheMastersGameDiesTheOtherPlayerStillGetsAResultAndTheStage) {
    ArenaGames games(2);
    std::vector<Player> players = Players(games);
    // The one left behind is the stronger, so it beats the copy that nobody plays any more.
    players[1].Strengthen();
    for (const Player& player : players) player.Play(BattleType::DuelScene, 50);
    ASSERT_TRUE(games.RunUntil(30, [&] { return All(players, &Player::Fighting); }));
    const Player& left = players[1];
    const int attempts = left.State().duelAttempts;
    games.Drop(0);

    // The idle copy falls to the first blows, or the duel's 90 s run out at the latest.
    ASSERT_TRUE(games.RunUntil(120, [&] { return left.Results().IsOpen(); }));
    EXPECT_EQ(left.State().duelAttempts, attempts - 1);
    EXPECT_TRUE(games.RunUntil(5, [&] { return left.BackOnStage(); }));
}

TEST_F(ArenaMatchTest, WhenTheServerStopsBothGetTheStageBackAndKeepTheirAttempts) {
    ArenaGames games(2);
    std::vector<Player> players = FightDuel(games);
    const int attempts = players[0].State().duelAttempts;
    games.StopServer();

    EXPECT_TRUE(games.RunUntil(30, [&] { return All(players, &Player::BackOnStage); }));
    for (const Player& player : players) {
        EXPECT_EQ(player.State().duelAttempts, attempts);
        EXPECT_FALSE(player.Match());
        EXPECT_FALSE(player.Results().IsOpen());
    }
}

TEST_F(ArenaMatchTest, ASearchThatFindsNobodyIsCancelledWithTheCardsButtonAndCostsNothing) {
    ArenaGames games(1);
    std::vector<Player> players = Players(games);
    const Player& a = players[0];
    a.Play(BattleType::DuelScene);
    const int attempts = a.State().duelAttempts;
    BattlePreviewItem& card = a.Card(BattleType::DuelScene);
    games.Run(3);
    ASSERT_EQ(card.status, BattleStatus::Matching);
    ASSERT_TRUE(card.cancelButton->Owner().ActiveInScene());
    card.cancelButton->Click();
    // The stage battle went on during the search, and the speed-up, never suspended, was not started.
    EXPECT_TRUE(a.Stage().runningSequence);
    EXPECT_TRUE(a.GetScene().Require<BoosterController>().intractable);
    EXPECT_FALSE(a.Lobby().SelectedBattleItem());
    EXPECT_EQ(card.status, BattleStatus::Idle);
    EXPECT_EQ(a.State().duelAttempts, attempts);
    EXPECT_TRUE(card.playButton->Owner().ActiveInScene());
}

TEST_F(ArenaMatchTest, APlayerWhoseOpponentLeavesBeforeTheFightGetsTheStageBackAtOnce) {
    for (const int leaver : {0, 1}) {
        ArenaGames games(2);
        std::vector<Player> players = Players(games);
        const Player& stayer = players[1 - leaver];
        for (const Player& player : players) player.Play(BattleType::DuelScene);
        const int attempts = stayer.State().duelAttempts;
        ASSERT_TRUE(
            games.RunUntil(30, [&] { return stayer.Card(BattleType::DuelScene).status == BattleStatus::Matched; }));
        games.Drop(leaver);
        // The seat of the one who dropped lasts the room's time to live on the server's own clock, and a loaded
        // machine may see every hero ready meanwhile: the match then goes on against the hero left behind.
        bool allReady = false;
        EXPECT_TRUE(games.RunUntil(120, [&] {
            const BattleRoomManager* match = stayer.Match();
            allReady |= match && match->status != BattleStatus::Idle && match->status != BattleStatus::Preparing;
            return stayer.BackOnStage();
        })) << leaver;
        EXPECT_EQ(stayer.State().duelAttempts, allReady ? attempts - 1 : attempts) << leaver;
        EXPECT_FALSE(stayer.Match()) << leaver;
        EXPECT_FALSE(stayer.Lobby().leaveControl->ActiveInScene()) << leaver;
    }
}

TEST_F(ArenaMatchTest, AControlPointMatchCountsTheSamePointsOnBothSidesAndPaysEachOnce) {
    // The room service is a little far, so that the one who falls hears of it well after the other.
    ArenaGames games(2, 100);
    games.UseArenas(ShortControlPoint(1));
    std::vector<Player> players = Players(games);
    Player& a = players[0];
    Player& b = players[1];
    a.Strengthen();
    const ControlPointArenaConfiguration& rules = a.Rules().gameConfiguration.controlPointConfiguration;

    std::vector<std::shared_ptr<const std::vector<std::int64_t>>> gold;
    for (const Player& player : players) gold.push_back(player.GoldAwards());
    const std::int64_t coinsA = a.State().balanceArenaCoins, coinsB = b.State().balanceArenaCoins;
    const std::size_t itemsA = a.State().playerInventoryCollection.items.size();
    const std::size_t itemsB = b.State().playerInventoryCollection.items.size();
    // Both play with their automatic skills on. The master hands over, and the weaker falls to the stronger's
    // next blow and comes back, in the new master's game too.
    for (const Player& player : players) player.SwitchAutoPlay(true);
    const auto points = PlayControlPoint(games, players, [&] {
        b.TakeMaster(a);
        a.Hero(b.OwnSlot()).playerAI->stats.health = 1;
    });
    const int attempts = a.State().controlPointsAttempts + 1;

    EXPECT_EQ(points[0], points[1]);
    // Slot 0 is the stronger hero's, which scores from the crystal and from its kills. The last share comes with
    // the result, so the counts seen before it may be one share short.
    const std::int32_t personalA = a.State().controlPointsRankScore - 5;
    const std::int32_t personalB = b.State().controlPointsRankScore - 5;
    EXPECT_GE(personalA, points[0][0]);
    EXPECT_GT(personalA, personalB);
    EXPECT_EQ(personalB, points[0][1]);
    EXPECT_TRUE(a.Results().winner);
    EXPECT_FALSE(b.Results().winner);

    EXPECT_EQ(a.State().balanceArenaCoins - coinsA, std::llround(rules.arenaCoinsWinnerMultiplier * personalA));
    EXPECT_EQ(b.State().balanceArenaCoins - coinsB, std::llround(rules.arenaCoinsDefaultMultiplier * personalB));
    EXPECT_THAT(*gold[0], Contains(std::llround(rules.goldWinnerMultiplier * personalA)).Times(1));
    EXPECT_THAT(*gold[1], Contains(std::llround(rules.goldDefaultMultiplier * personalB)).Times(personalB > 0));
    // One of the prizes for the winner, and nothing for the other.
    ASSERT_EQ(a.State().playerInventoryCollection.items.size(), itemsA + 1);
    EXPECT_THAT(rules.winnerGrantItems, Contains(a.State().playerInventoryCollection.items.back()->id));
    EXPECT_EQ(b.State().playerInventoryCollection.items.size(), itemsB);
    EXPECT_EQ(b.State().controlPointsAttempts, attempts - 1);
    EXPECT_EQ(a.State().controlPointsAttempts, attempts - 1);
    // The stage hero comes back standing, with no countdown of a fallen one.
    bool awaited = false;
    EXPECT_TRUE(games.RunUntil(5, [&] {
        awaited = awaited || std::ranges::any_of(players, &Player::AwaitsStageHero);
        return All(players, &Player::BackOnStage);
    }));
    games.RunUntil(1, [&] { return awaited = awaited || std::ranges::any_of(players, &Player::AwaitsStageHero); });
    EXPECT_FALSE(awaited);
    EXPECT_THAT(Dropped(), IsEmpty());
}

TEST_F(ArenaMatchTest, AControlPointMatchOfTwoTeamsOfThreeCompletesAndAllSixAgree) {
    ArenaGames games(6);
    games.UseArenas(ShortControlPoint(3));
    std::vector<Player> players = Players(games);
    const auto points = PlayControlPoint(games, players);
    ASSERT_EQ(points[0].size(), 6u + 2u);
    for (const auto& seen : points) EXPECT_EQ(seen, points[0]);
    const int winners = static_cast<int>(
        std::ranges::count_if(players, [](const Player& player) { return player.Results().winner; }));
    EXPECT_EQ(winners, 3);
}

TEST_F(ArenaMatchTest, OnTheControlPointATapMovesTheHeroOrSwitchesItsTargetAndTheOthersSeeTheMove) {
    ArenaGames games(4);
    games.UseArenas(ShortControlPoint(2));
    std::vector<Player> players = Players(games);
    for (const Player& player : players) player.Play(BattleType::ControlPointScene);
    ASSERT_TRUE(games.RunUntil(60, [&] { return All(players, &Player::Fighting); }));
    const Player& me = players[0];
    const Player& other = players[1];
    const int own = me.OwnSlot();
    PhotonPlayerSpawner& hero = me.Hero(own);
    const Vec2 from = hero.playerAI->Position();

    // The ground below the hero, a good step away from it.
    const Vec2 ground = from + Vec2{from.x > 0 ? -1.2f : 1.2f, -0.2f};
    me.TapAt(ground);
    games.Frame();
    EXPECT_EQ(hero.playerAI->actionRunner->activeAction.Get(),
              static_cast<CharacterAction*>(hero.autoMoveAction.Get()));
    games.Run(1.5);
    const Vec2 reached = hero.playerAI->Position();
    EXPECT_LT((reached - ground).Length(), (from - ground).Length() - 0.5f);
    games.Run(0.5);
    EXPECT_LT((other.Hero(own).playerAI->Position() - hero.playerAI->Position()).Length(), 0.3f);

    // The enemy that is not the target now.
    const Handle<BaseCharacter> before = hero.playerAI->actionRunner->targetCharacter;
    const PhotonSpawnPoint* enemy = nullptr;
    for (const Handle<PhotonSpawnPoint>& slot : me.Match()->spawnPoints) {
        if (slot->teamId != me.Match()->spawnPoints.at(own)->teamId && slot->playerSpawner->IsAlive() &&
            slot->playerSpawner->playerAI.Get() != before.Get())
            enemy = slot.Get();
    }
    ASSERT_TRUE(enemy);
    me.TapAt(enemy->playerSpawner->playerAI->Position() + Vec2{0, 0.3f});
    games.Frame();
    EXPECT_EQ(hero.playerAI->actionRunner->targetCharacter.Get(), enemy->playerSpawner->playerAI.Get());
}

TEST_F(ArenaMatchTest, EveryClassesSkillAndBothPotionsReplayOnTheOtherSide) {
    const std::vector<std::pair<PlayerClass, std::string>> skills = {{PlayerClass::Warrior, "DevilFury"},
                                                                     {PlayerClass::Paladin, "HeavenDecimation"},
                                                                     {PlayerClass::Wizard, "Meteor"},
                                                                     {PlayerClass::Archer, "TripleShot"},
                                                                     {PlayerClass::Assassin, "DeathStrike"}};
    ArenaGames games(6);
    games.UseArenas(ShortControlPoint(3));
    std::vector<PlayerClass> classes;
    for (const auto& [playerClass, skill] : skills) classes.push_back(playerClass);
    std::vector<Player> players = Players(games, classes);
    const Player& drinker = players.back();
    for (const char* potion : {"HealthPotion", "EnergyPotion"}) {
        drinker.Rules().AwardItem(*drinker.Rules().gameConfiguration.gameInventoryCollection.Create(
                                      potion, 3, games.GameOf(drinker.index).GetEngine().random),
                                  false);
    }
    for (const Player& player : players) player.Play(BattleType::ControlPointScene);
    ASSERT_TRUE(games.RunUntil(60, [&] { return All(players, &Player::Fighting); }));
    // Until every hero has picked its target, which the hammer is thrown at.
    games.Run(1);

    // The first hero's knowledge turns each of its critical blows into a buff of its own, which the others see.
    const Player& buffed = players.front();
    CharacterStats& buffedStats = buffed.Hero(buffed.OwnSlot()).playerAI->stats;
    buffedStats.critChance = 100;
    buffedStats.effectTriggers.push_back({.type = EffectTriggerType::OwnCritHit,
                                          .itemEffectType = ItemEffectType::StatBuff,
                                          .probability = 1,
                                          .properties = {{EffectPropertyType::IncreaseAttackMultiplier, 0.1f}},
                                          .duration = 60'000,
                                          .effectId = "Bloodrush"});

    // Each taps its class's skill, with the energy for it; the last one drinks both potions.
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const PhotonPlayerSpawner& hero = players[i].Hero(players[i].OwnSlot());
        hero.playerAI->energyController->AddEnergy(EnergyController::MaxEnergyLimit);
        hero.autoSkillAction->TriggerSkill(skills[i].second);
    }
    drinker.Hero(drinker.OwnSlot()).autoSkillAction->TriggerSkill("HealthPotion");
    drinker.Hero(drinker.OwnSlot()).autoSkillAction->TriggerSkill("EnergyPotion");
    games.Run(4);

    // Each is replayed once on each of the five other games.
    const std::map<std::string, int> replays = Replays();
    for (const auto& [playerClass, skill] : skills)
        EXPECT_GE(replays.contains(skill) ? replays.at(skill) : 0, 5) << skill;
    for (const char* potion : {"HealthPotion", "EnergyPotion"})
        EXPECT_GE(replays.contains(potion) ? replays.at(potion) : 0, 5) << potion;
    for (const Player& other : players) {
        const PlayerAI* copy = other.Hero(buffed.OwnSlot()).playerAI.Get();
        EXPECT_TRUE(copy && copy->stats.effects.contains("Bloodrush")) << other.index;
    }
}

TEST_F(ArenaMatchTest, AnEndedDuelWhoseResultNeverComesIsLeftAfterAWhileAndCostsNoAttempt) {
    ArenaGames games(2);
    std::vector<Player> players = FightDuel(games);
    const auto deaf = std::ranges::find_if(
        players, [](const Player& player) { return !PhotonNetwork::Instance(player.GetScene()).IsMasterClient(); });
    ASSERT_NE(deaf, players.end());
    const int attempts = deaf->State().duelAttempts;
    // This game never hears the master's result, as if it had been lost or refused on the way.
    deaf->Match()->View().OnRpc(*deaf->Match(), DuelRoomManager::ProcessGameOverRpcName,
                                [](const RoomValue::Array&, int) {});

    ASSERT_TRUE(games.RunUntil(120, [&] { return deaf->Match()->status == BattleStatus::Completed; }));
    games.Run(deaf->Lobby().resultWaitLimit - 2);
    EXPECT_TRUE(deaf->Match());
    EXPECT_TRUE(games.RunUntil(5, [&] { return deaf->BackOnStage() && !deaf->Match(); }));
    EXPECT_FALSE(deaf->Results().IsOpen());
    EXPECT_EQ(deaf->State().duelAttempts, attempts);
    EXPECT_FALSE(deaf->Lobby().SelectedBattleItem());
}

}  // namespace
}  // namespace quellmor
