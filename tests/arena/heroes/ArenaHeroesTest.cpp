/*
 * Plays a duel between two complete game clients, each with its own scene, saved state and room
 * connection, joined through the test server. Each client holds both heroes: its own, which it
 * drives, and a copy of the other's, which follows messages. The tests act on one client, let
 * frames run so that messages travel, and check the other. ArenaHeroesTest joins both peers as it
 * is constructed, and StartMatch must run before a test asks for avatars or heroes.
 */
#include <gmock/gmock.h>

#include "arena/connection/PhotonEvents.h"
#include "arena/heroes/ActionRelays.h"
#include "arena/heroes/PhotonHitInterceptor.h"
#include "arena/heroes/PhotonKillInterceptor.h"
#include "arena/heroes/PhotonPlayer.h"
#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "arena/heroes/SkillRelays.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/properties/PhotonUtil.h"
#include "arena/support/RoomPeers.h"
#include "battle/actions/AttackActionRunner.h"
#include "battle/skills/AutoSkillAction.h"
#include "battle/skills/HeavenDecimationSkill.h"
#include "battle/skills/MeteorSkill.h"
#include "battle/skills/PotionSkills.h"
#include "core/CoreComponents.h"
#include "presentation/PresentationComponents.h"
#include "support/OwnContent.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// An arena of two places, one a side, whose object the master client creates.
ObjectTemplate TwoPlaces(const GameConfiguration& configuration) {
    // The configuration is captured by reference, so it must live as long as the template;
    // ArenaPeer passes its own member.
    return [&configuration](Object& arena) {
        auto& manager = arena.Add<BattleRoomManager>(configuration);
        for (int team = 0; team < 2; ++team) {
            Object& place = arena.AddChild("place");
            place.position = {team == 0 ? -1.0f : 1.0f, 0};
            auto& slot = place.Add<PhotonSpawnPoint>();
            slot.teamId = team;
            slot.characterDirection = team == 0 ? CharacterDirection::Right : CharacterDirection::Left;
            slot.teamMarkerTemplate = TeamMarkerTemplate(team);
            // The position in this list is the spawn point index that StartMatch gives to each
            // player: 0 on the left, 1 on the right.
            manager.spawnPoints.emplace_back(slot);
        }
    };
}

/// A whole game with the room service: the rules on the content's own configuration, the network and a field
/// where the arena and its heroes are made.
struct ArenaPeer : TestGameData {
    ArenaPeer(const RoomClientOptions& settings, PlayerClass playerClass) : client(test.clock) {
        // Filled before the scene is loaded, because the components are created with references to
        // these members.
        configuration = OwnContent().configuration;
        localization = OwnContent().localization;
        test.engine.LoadScene([this, settings](Object& root) {
            OfflineGameService& rules =
                AddCoreComponents(root.AddChild("core"), configuration, state, localization, playFab);
            root.Spawn([&rules](Object& object) { AddPresentationComponents(object, rules); });
            network = AddArenaNetwork(root, &client, settings);
            field = root.AddChild("field");
            AddPhotonPlayer(*network, *field, state);
            // Instantiate in StartMatch asks for the arena by this same name, and both clients
            // have to know it to build their own object.
            network->RegisterScenePrefab("TwoPlaces", *field, TwoPlaces(configuration));
        });
        // The class is set before the loading steps below.
        state.playerClass = playerClass;
        Rules().OnGameLoadingCompleted();
        Rules().BeforeGameLoaded();
    }
    ~ArenaPeer() {
        // An empty scene replaces the game's while client is still alive. Members go in reverse
        // order, so client would otherwise be destroyed before test and leave the scene's network
        // with a dangling pointer.
        test.engine.LoadScene([](Object&) {});
    }

    OfflineGameService& Rules() const { return OfflineGameService::Instance(test.GetScene()); }
    // Null until the arena object has been created on this client.
    BattleRoomManager* Manager() const { return test.GetScene().Find<BattleRoomManager>(); }
    /// The avatar of that player on this client.
    PhotonPlayerSpawner& Avatar(int actor) const {
        for (const Handle<PhotonSpawnPoint>& slot : Manager()->spawnPoints) {
            // A slot has no spawner until its player's avatar is there, so the handle is tested
            // before it is used.
            if (slot->playerSpawner && slot->playerSpawner->player == actor) return *slot->playerSpawner;
        }
        throw std::logic_error("no avatar of actor " + std::to_string(actor));
    }
    PlayerAI& Hero(int actor) const { return *Avatar(actor).playerAI; }
    int Actor() const { return client.LocalActor(); }

    TestEngine test;
    RoomClient client;
    Handle<PhotonNetwork> network;
    Handle<Object> field;
};

struct ArenaHeroesTest : RoomPeers {
    // Returns only once the peer is in the room. The order is fixed: the connection comes first,
    // then the room, and the properties last, since they are set under the actor number the client
    // has in that room.
    ArenaPeer& Join(const std::string& nickname, PlayerClass playerClass, int emblemPoints = 0) {
        ArenaPeer& peer = *arenaPeers.emplace_back(std::make_unique<ArenaPeer>(Settings(nickname), playerClass));
        // Set before LocalPlayerTable builds the published properties from this peer's rules.
        peer.state.arenaEmblemPoints = emblemPoints;
        peer.client.Connect(peer.network->connectionSettings, nickname);
        EXPECT_TRUE(Until([&] { return peer.client.IsConnected(); }));
        peer.client.JoinOrCreateRoom("duel", {.maxPlayers = 2, .playerTtl = 500});
        EXPECT_TRUE(Until([&] { return peer.client.InRoom(); }));
        peer.client.SetPlayerProperties(peer.Actor(), PhotonUtil::LocalPlayerTable(peer.Rules(), nickname, 5, 60));
        return peer;
    }

    /// Both join, the master gives out the places and makes the arena, and the match starts on both.
    void StartMatch() {
        // Changed on a's client alone, where the blows of a's hero are scaled.
        a.configuration.duelConfiguration.emblemPointsMultiplier = 0.05f;
        ASSERT_TRUE(Until([&] { return a.client.CurrentRoom()->PlayerCount() == 2; }));
        // Gives the properties that each peer published while joining time to reach the other.
        Settle(0.2);
        // Both indexes are set before the arena is created, so that its places can be matched to
        // players.
        PhotonUtil::SetSpawnPointIndex(a.client, a.Actor(), 0);
        PhotonUtil::SetSpawnPointIndex(a.client, b.Actor(), 1);
        a.network->Instantiate("TwoPlaces", {}, true);
        ASSERT_TRUE(Until([&] {
            return a.Manager() && b.Manager() && a.Manager()->status == BattleStatus::Ready &&
                   b.Manager()->status == BattleStatus::Ready;
        }));
    }

    // Until and Settle advance the test through this, so both games move along with the server and
    // the room connections.
    void Frame() override {
        RoomPeers::Frame();
        for (auto& peer : arenaPeers) peer->test.Frame();
    }

    ~ArenaHeroesTest() override { arenaPeers.clear(); }

    // Has to be declared before a and b, whose initialisers call Join and add to it. Holding
    // pointers keeps both references valid.
    std::deque<std::unique_ptr<ArenaPeer>> arenaPeers;
    // Joins first and so creates the room, which makes it the master client that StartMatch relies
    // on.
    ArenaPeer& a = Join("alda", PlayerClass::Wizard, 400);
    ArenaPeer& b = Join("brin", PlayerClass::Paladin);
};

TEST_F(ArenaHeroesTest, EachClientHoldsEveryHeroButDrivesOnlyItsOwn) {
    StartMatch();
    for (ArenaPeer* peer : {&a, &b}) {
        int driven = 0;
        for (const int actor : {a.Actor(), b.Actor()}) {
            const PlayerAI& hero = peer->Hero(actor);
            const bool own = actor == peer->Actor();
            EXPECT_EQ(hero.actionRunner->Enabled(), own);
            EXPECT_EQ(hero.autoSkillAction->Enabled(), own);
            EXPECT_EQ(peer->Avatar(actor).hitInterceptor->Enabled(), own);
            driven += hero.actionRunner->Enabled();
        }
        // Together with the checks above: one hero is driven per client, and it is the client's
        // own.
        EXPECT_EQ(driven, 1);
        EXPECT_EQ(peer->Hero(a.Actor()).stats.playerClass, PlayerClass::Wizard);
        EXPECT_EQ(peer->Hero(b.Actor()).stats.playerClass, PlayerClass::Paladin);
        EXPECT_EQ(peer->Hero(b.Actor()).Owner().WorldPosition(), Vec2(1, 0));
    }
    // Another player's copy takes their published switches, with no buying of potions.
    EXPECT_FALSE(a.Hero(b.Actor()).autoBattleSettings->autoBuyHealthPotion);
    // The addresses are compared: the own hero uses the live settings of the saved state, not a
    // copy of them.
    EXPECT_EQ(a.Hero(a.Actor()).autoBattleSettings, &a.state.settings);
}

TEST_F(ArenaHeroesTest, TheOwnHeroesBlowsAreScaledAndReachTheOtherSide) {
    StartMatch();
    PlayerAI& own = a.Hero(a.Actor());
    PlayerAI& copyOfB = a.Hero(b.Actor());
    const float health = b.Hero(b.Actor()).stats.health;
    PhotonHitInterceptor& hits = *a.Avatar(a.Actor()).hitInterceptor;
    // The 400 emblem points given to a, times 0.05, make 20, and 20 percent more damage is a
    // factor of 1.2.
    EXPECT_FLOAT_EQ(hits.DamageMultiplier(), 1.2f);

    // The scaled damage, 10 * 1.2 = 12, is both returned and sent to the other client.
    const HitResult sent = hits.OnHit({10, true, false, false, own, copyOfB});
    // Another hero's blow, such as a replay, passes unchanged and is not told.
    const HitResult kept = hits.OnHit({10, true, false, false, copyOfB, own});
    Settle();

    EXPECT_FLOAT_EQ(sent.damage, 12);
    EXPECT_FLOAT_EQ(kept.damage, 10);
    EXPECT_FLOAT_EQ(b.Hero(b.Actor()).stats.health, health - 12);
    // Equal health on both clients shows that the second blow was not sent, since it would have
    // hurt a's hero on b.
    EXPECT_FLOAT_EQ(b.Hero(a.Actor()).stats.health, a.Hero(a.Actor()).stats.health);
}

TEST_F(ArenaHeroesTest, AMalformedOrForeignHitIsDroppedWithAWarning) {
    StartMatch();
    const int aView = a.Avatar(a.Actor()).ViewId();
    const int bView = b.Avatar(b.Actor()).ViewId();
    const float health = a.Hero(a.Actor()).stats.health;
    // Builds the content in the order the receiver reads it: the damage, three flags, then the
    // views of attacker and defender.
    const auto hit = [](RoomValue damage, int attacker, int defender) {
        return RoomValue(RoomValue::Array{std::move(damage), true, false, false, attacker, defender});
    };
    // In turn: a missing defender, text as damage, not a number, infinity, negative damage, an
    // attacker that the sender does not own, and a defender that no avatar matches.
    const std::vector<RoomValue> malformed{
        RoomValue::Array{5.0f, true, false, false, bView},
        hit("5", bView, aView),
        hit(std::numeric_limits<float>::quiet_NaN(), bView, aView),
        hit(std::numeric_limits<float>::infinity(), bView, aView),
        hit(-5.0f, bView, aView),
        // Only the attacker's owner tells of its blows.
        hit(5.0f, aView, aView),
        hit(5.0f, bView, 999999),
    };
    for (const RoomValue& content : malformed)
        b.network->RaiseEvent(PhotonEvents::Hit, content, RoomTarget::Others);
    Settle();
    EXPECT_FLOAT_EQ(a.Hero(a.Actor()).stats.health, health);
    // At least one warning for each bad message; other warnings may be among them.
    EXPECT_GE(a.test.TakeLog(Log::Level::Warning).size(), malformed.size());

    // A proper hit on the same path still lands, so the drops above come from the checks and not
    // from a broken connection.
    b.network->RaiseEvent(PhotonEvents::Hit, hit(5.0f, bView, aView), RoomTarget::Others);
    Settle();
    EXPECT_FLOAT_EQ(a.Hero(a.Actor()).stats.health, health - 5);
}

TEST_F(ArenaHeroesTest, AKillIsToldOnceOnEachClient) {
    StartMatch();
    std::vector<std::pair<int, int>> killsOnA, killsOnB;
    const int aView = a.Avatar(a.Actor()).ViewId();
    const int bView = b.Avatar(b.Actor()).ViewId();
    // Both avatars are listened to on both clients, so a kill told twice, or on the wrong avatar,
    // would show up as an extra pair.
    for (const int actor : {a.Actor(), b.Actor()}) {
        a.Avatar(actor).killInterceptor->onPlayerKilled.Add(
            *a.network,
            [&](std::int32_t attacker, std::int32_t defender) { killsOnA.emplace_back(attacker, defender); });
        b.Avatar(actor).killInterceptor->onPlayerKilled.Add(
            *b.network,
            [&](std::int32_t attacker, std::int32_t defender) { killsOnB.emplace_back(attacker, defender); });
    }
    // Health is lowered on b's own hero and on a's copy alike, so that the same blow is deadly on
    // both clients.
    b.Hero(b.Actor()).stats.health = 1;
    PlayerAI& victim = a.Hero(b.Actor());
    victim.stats.health = 1;
    // One blow need not kill, so it is repeated, with a limit that keeps a failure from looping
    // forever.
    for (int tries = 0; tries < 200 && !victim.IsDead(); ++tries) a.Rules().PerformHit(a.Hero(a.Actor()), victim);
    ASSERT_TRUE(victim.IsDead());
    ASSERT_TRUE(Until([&] { return !killsOnB.empty(); }));
    // Waits on after the first telling, so that a second one would have time to arrive and be
    // counted.
    Settle();

    EXPECT_THAT(killsOnA, ElementsAre(Pair(aView, bView)));
    EXPECT_THAT(killsOnB, ElementsAre(Pair(aView, bView)));
    EXPECT_FALSE(OfflineGameService::IsAlive(b.Avatar(b.Actor()).playerAI.Get()));

    // A kill is told on the attacker's own avatar: one told on another avatar is dropped.
    a.test.TakeLog(Log::Level::Warning);
    // The pair is the true one, but it is sent through the view of b's avatar while it names a's
    // hero as the attacker.
    b.Avatar(b.Actor()).Owner().Require<PhotonView>().Rpc(std::string(PhotonKillInterceptor::KillResultRpcName),
                                                          RoomTarget::Others, {aView, bView});
    Settle();
    EXPECT_THAT(killsOnA, ElementsAre(Pair(aView, bView)));
    EXPECT_THAT(a.test.TakeLog(Log::Level::Warning), ElementsAre(testing::HasSubstr("is not the avatar")));
}

TEST_F(ArenaHeroesTest, SkillsReplayOnTheCopiesWithoutTheirCosts) {
    StartMatch();
    PhotonPlayerSpawner& avatarOfA = a.Avatar(a.Actor());
    PhotonPlayerSpawner& copyOfA = b.Avatar(a.Actor());
    PlayerAI& bOnA = a.Hero(b.Actor());

    // A meteor that found nobody to fall on is not told.
    avatarOfA.Owner().Require<MeteorSkillRpc>().SendRpc({});
    // Nor is a hammer thrown at a fallen hero.
    bOnA.stats.status = AliveStatus::Dead;
    avatarOfA.Owner().Require<HeavenDecimationSkillRpc>().SendRpc(&bOnA);
    Settle();
    EXPECT_FALSE(copyOfA.meteorSkill->Owner().Active());
    // Counts the children of the field that carry the skill, because a thrown hammer becomes a
    // sibling of the hero and not its child.
    const auto hammers = [&] {
        int thrown = 0;
        Object& field = *copyOfA.playerAI->Owner().Parent();
        for (std::size_t i = 0; i < field.ChildCount(); ++i)
            thrown += field.Child(i).Get<HeavenDecimationSkill>() != nullptr;
        return thrown;
    };
    EXPECT_EQ(hammers(), 0);

    // The same target, alive again, is now accepted, so the refusal above was about its status.
    bOnA.stats.status = AliveStatus::Alive;
    avatarOfA.Owner().Require<MeteorSkillRpc>().SendRpc({{1, 0}});
    avatarOfA.Owner().Require<HeavenDecimationSkillRpc>().SendRpc(&bOnA);
    // The second throw must make a hammer of its own beside the first, hence the count of 2 below.
    avatarOfA.Owner().Require<HeavenDecimationSkillRpc>().SendRpc(&bOnA);
    ASSERT_TRUE(Until([&] { return copyOfA.meteorSkill->Owner().Active() && hammers() == 2; }));
    EXPECT_FALSE(copyOfA.meteorSkill->isMine);

    // A drink on the copy shows and heals as the owner's did, but costs this player nothing.
    b.Rules().AwardItem(*b.configuration.gameInventoryCollection.Create("HealthPotion", 3, b.test.engine.random),
                        false);
    PlayerAI& heroOfA = *copyOfA.playerAI;
    // Half health leaves room for the healing to be seen.
    heroOfA.stats.health = heroOfA.stats.maxHealth / 2;
    const float energy = heroOfA.stats.energy;
    avatarOfA.Owner().Require<PotionSkillRpc>().SendHealthPotionUsedRpc();
    avatarOfA.Owner().Require<PotionSkillRpc>().SendEnergyPotionUsedRpc();
    ASSERT_TRUE(Until([&] { return heroOfA.stats.health > heroOfA.stats.maxHealth / 2; }));
    // The health potion was sent first, so a moment more lets the energy potion's message arrive
    // before its effect is checked.
    Settle(0.1);
    EXPECT_EQ(b.state.playerInventoryCollection.GetItemsCount("HealthPotion"), 3);
    // The replayed energy potion leaves the copy's energy as it was, unlike the health potion,
    // which heals.
    EXPECT_FLOAT_EQ(heroOfA.stats.energy, energy);
}

}  // namespace
}  // namespace quellmor
