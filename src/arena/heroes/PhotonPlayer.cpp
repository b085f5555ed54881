/*
 * Describes how an avatar of a networked hero is put together. AddPhotonPlayer registers a builder
 * under the prefab name, and the builder adds the view map and the spawner first, then the
 * components that work through them. The hero's body is not made here: the spawner does that
 * later, from the template it is given.
 */
#include "arena/heroes/PhotonPlayer.h"

#include "arena/heroes/ActionRelays.h"
#include "arena/heroes/AutoPlayControllerRpc.h"
#include "arena/heroes/CharacterEffectsControllerRpc.h"
#include "arena/heroes/PhotonHitInterceptor.h"
#include "arena/heroes/PhotonKillInterceptor.h"
#include "arena/heroes/PhotonPlayerSpawner.h"
#include "arena/heroes/PhotonPlayerStatusView.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "arena/heroes/SkillRelays.h"
#include "arena/network/PhotonNetwork.h"
#include "battle/field/FighterTemplates.h"
#include "core/rules/OfflineGameService.h"

namespace quellmor {

void AddPhotonPlayer(PhotonNetwork& network, Object& field, GameState& state) {
    // The builder keeps a reference to the game state and runs whenever an avatar is made, so the
    // state must outlive the registration.
    network.RegisterPrefab(std::string(PhotonPlayerResourceName), field, [&state](Object& avatar) {
        avatar.name = "arena hero";
        const OfflineGameService& rules = OfflineGameService::Instance(avatar.GetScene());
        auto& maps = avatar.Add<PhotonViewInstances>();
        auto& spawner = avatar.Add<PhotonPlayerSpawner>();
        spawner.gameInventoryCollection = &rules.gameConfiguration.gameInventoryCollection;
        // Only the recipe is stored; Respawn runs it again for every new body of this hero.
        spawner.playerTemplate = HeroTemplate(state).build;
        spawner.photonViewInstances = maps;

        // Enabled by the hero's build on the owner's client only.
        auto& hits = avatar.Add<PhotonHitInterceptor>();
        hits.photonViewInstances = maps;
        hits.SetEnabled(false);
        spawner.hitInterceptor = hits;
        auto& kills = avatar.Add<PhotonKillInterceptor>();
        // The link goes both ways: the interceptor asks the spawner whose kill it was, and the
        // spawner keeps a handle for others to reach the interceptor by.
        kills.playerSpawner = spawner;
        spawner.killInterceptor = kills;
        avatar.Add<PhotonPlayerStatusView>();

        auto& autoPlay = avatar.Add<AutoPlayControllerRpc>();
        autoPlay.playerSpawner = spawner;
        spawner.autoPlayControllerRpc = autoPlay;
        avatar.Add<CharacterEffectsControllerRpc>().viewInstances = maps;
        // The relays use this handle without a test in their OnCreate, so it must be set before
        // that runs.
        avatar.Add<AutoAttackActionRpc>().photonPlayerSpawner = spawner;
        avatar.Add<AutoMoveActionRpc>().photonPlayerSpawner = spawner;
        avatar.Add<DeathStrikeSkillRpc>().photonPlayerSpawner = spawner;
        avatar.Add<DevilFurySkillRpc>().photonPlayerSpawner = spawner;
        avatar.Add<HeavenDecimationSkillRpc>().photonPlayerSpawner = spawner;
        avatar.Add<MeteorSkillRpc>().photonPlayerSpawner = spawner;
        avatar.Add<TripleShotSkillRpc>().photonPlayerSpawner = spawner;
        avatar.Add<PotionSkillRpc>().playerSpawner = spawner;
    });
}

}  // namespace quellmor
