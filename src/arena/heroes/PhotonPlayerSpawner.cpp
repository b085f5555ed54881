/*
 * Builds the hero of one avatar from what its owner published and keeps it through respawns.
 * OnEnable runs Build once, which reads the owner's look, place and equipment, makes the first
 * body with Respawn and reports the hero ready. Respawn replaces the body, refreshes the cached
 * parts and enters the hero in the view maps of all avatars. On the owner's client the hero also
 * takes over the stage's controls, which OnDestroy gives back. The room manager's places link the
 * spawners to one another.
 */
#include "arena/heroes/PhotonPlayerSpawner.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "arena/heroes/AutoPlayControllerRpc.h"
#include "arena/heroes/PhotonHitInterceptor.h"
#include "arena/heroes/PhotonSpawnPoint.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/properties/PhotonUtil.h"
#include "battle/actions/AttackActionRunner.h"
#include "battle/actions/AutoAttackAction.h"
#include "battle/actions/AutoMoveAction.h"
#include "battle/hud/AutoPlayView.h"
#include "battle/skills/AutoSkillAction.h"
#include "battle/skills/DeathStrikeSkill.h"
#include "battle/skills/DevilFurySkill.h"
#include "battle/skills/HeavenDecimationSkill.h"
#include "battle/skills/MeteorSkill.h"
#include "battle/skills/PotionSkills.h"
#include "battle/skills/TripleShotSkill.h"
#include "battle/spawning/TeamContexts.h"
#include "core/rules/OfflineGameService.h"
#include "platform/base/Log.h"
#include "platform/ui/controls/Control.h"
#include "presentation/audio/AudioController.h"
#include "presentation/figures/CharacterBody.h"

namespace quellmor {

void PhotonPlayerSpawner::OnCreate() {
    roomManager = GetScene().Find<BattleRoomManager>();
    photonView = Owner().Get<PhotonView>();
}

void PhotonPlayerSpawner::OnEnable() {
    if (_built) return;
    // What another player published is outside trouble: a hero that cannot be built is never reported ready, and
    // the match waits for the player's cancel.
    try {
        Build();
    } catch (const RoomValueError& error) {
        Log::Warning("[PhotonPlayerSpawner] The hero of actor {} cannot be built: {}", player, error.what());
    }
}

void PhotonPlayerSpawner::Build() {
    // The flag is set before any work, so a build that fails halfway is not tried again when the
    // avatar is next enabled.
    if (std::exchange(_built, true)) return;
    // A mistake in the scene's setup, not bad room data, so it is not a RoomValueError and passes
    // through the catch in OnEnable.
    if (!roomManager) throw std::logic_error("An arena hero outside an arena");
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    player = photonView->ownerActor;
    if (const Room* room = photonView->network->CurrentRoom()) {
        if (const RoomPlayer* owner = room->Find(player)) _owner = *owner;
    }
    // If the room or the player was not found, _owner still holds its default actor, which differs
    // from the view's owner.
    if (_owner.actor != player) throw RoomValueError("the owner is not in the room");

    const std::vector<std::string>& looks = rules.gameConfiguration.characterTemplates;
    const auto gender = static_cast<std::size_t>(PhotonUtil::GetGender(_owner));
    // The cast to an unsigned type turns a negative gender into a huge number, so this one
    // comparison rejects both ends of the range.
    if (gender >= looks.size()) throw RoomValueError("no look for the gender " + std::to_string(gender));
    look = looks[gender];

    const std::int32_t slot = PhotonUtil::GetSpawnPointIndex(_owner);
    // The sign is tested before the cast. With four places, 0 to 3 pass, while -1 and 4 are
    // refused.
    if (slot < 0 || static_cast<std::size_t>(slot) >= roomManager->spawnPoints.size())
        throw RoomValueError("no place " + std::to_string(slot));
    spawnPoint = roomManager->spawnPoints[static_cast<std::size_t>(slot)];
    spawnPoint->index = slot;
    // This link is how the other spawners find this hero: MapCopy, StartMatch and GetEnemies all
    // go through the places.
    spawnPoint->playerSpawner = *this;
    direction = spawnPoint->characterDirection;

    equipment.clear();
    for (const std::string& id : PhotonUtil::GetEquipmentList(_owner).value_or(std::vector<std::string>{})) {
        // Caught item by item, so one unknown id costs the hero that piece and not the whole
        // build.
        try {
            equipment.push_back(gameInventoryCollection->Create(id, GetRandom()));
        } catch (const std::exception& error) {
            Log::Warning("[PhotonPlayerSpawner] Actor {} wears an unknown item {}: {}", player, id, error.what());
        }
    }

    if (IsOwn()) {
        playerContext = PlayerContext::Instance(GetScene());
        playerController = GetScene().Find<PlayerController>();
        if (AutoUseSwitch* autoUse = GetScene().Find<AutoUseSwitch>()) {
            _autoPlayToggle = autoUse->toggle;
            // Remembered before AutoPlay(false) below moves the toggle, so that the stage can get
            // its own setting back at the end.
            _stageAutoPlay = _autoPlayToggle->IsOn();
            _autoPlayToggle->onValueChanged.Add(*this, &PhotonPlayerSpawner::OnAutoPlayToggled);
        }
    }
    Respawn();
    // Acts on the owner's client alone, because other avatars hold no toggle. It comes after
    // Respawn so that a living hero is there to receive the change.
    AutoPlay(false);
    // Last, so that the hero is reported only once it is built and mapped.
    roomManager->PlayerReady(*this);
}

void PhotonPlayerSpawner::Respawn() {
    if (PlayerAI* former = playerAI.Get()) {
        // Switched off before it is destroyed, so that the old body is no longer active while the
        // new one is made.
        former->Owner().SetActive(false);
        former->Owner().Destroy();
    }
    if (!spawnPoint) throw std::logic_error("An arena hero without a place");
    const bool own = IsOwn();
    PlayerAI* made = nullptr;
    // Everything that its parts read as they wake is set before: the stats, the switches and who drives it.
    Owner().Spawn([&](Object& object) {
        // The template comes first because it adds the parts, PlayerAI among them, that the
        // following lines require.
        playerTemplate(object);
        PlayerAI& copy = object.Require<PlayerAI>();
        made = &copy;
        object.SetWorldPosition(spawnPoint->Owner().WorldPosition());
        copy.ReplaceStats(CreatePlayerStats());
        copy.direction = direction;
        if (own) {
            // The local hero points at the live settings, so a change of the switch reaches it at
            // once. Another player's hero gets a snapshot of the published settings, kept in a
            // member because the hero holds only a pointer to it.
            copy.autoBattleSettings = &TemplateSettings();
        } else {
            _copySettings = GetAutoBattleSettings();
            copy.autoBattleSettings = &_copySettings;
            // Another player's potions come from their bag, never from this one.
            copy.inventoryCollection = nullptr;
        }
        LocalIdentity::Assign(copy);
        playerAI = copy;
        // Must come before the event below: the relays bind to the cached actions, and would
        // otherwise find those of the former body or none.
        CacheParts(copy);
        if (hitInterceptor) hitInterceptor->SetEnabled(own);
        // The runner and the automatic skills drive the hero on its owner's client only; elsewhere
        // its moves arrive through the relays.
        copy.actionRunner->SetEnabled(own);
        if (autoSkillAction) autoSkillAction->SetEnabled(own);
        onPlayerCopyCreated.Raise(copy);
    });
    PlayerAI& copy = *made;
    Object& body = copy.Owner();
    if (!look.empty()) copy.character4D->LoadLook(look);
    for (const ItemPtr& item : equipment) Utils::TryEquip(*item, {copy.character4D.Get()});
    copy.SetDirection(direction);
    GiveAudio(copy, GetScene().Find<AudioController>());
    if (spawnPoint->teamMarkerTemplate) body.Spawn(spawnPoint->teamMarkerTemplate).SetSiblingIndex(0);
    MapCopy(copy);
    copy.SetState(CharacterState::Idle);
    // Nothing has changed yet, but listeners such as a health display need a first value.
    copy.onHealthChanged.Raise(copy.stats.health);
    if (own) TakeHeroInterface(copy);
}

void PhotonPlayerSpawner::CacheParts(PlayerAI& copy) {
    const Object& body = copy.Owner();
    autoSkillAction = copy.autoSkillAction;
    // Every handle is overwritten, so none still points into the former body; a part that the hero
    // lacks leaves its handle empty.
    autoAttackAction = body.GetInChildren<AutoAttackAction>();
    autoMoveAction = body.GetInChildren<AutoMoveAction>();
    heavenDecimationSkill = body.GetInChildren<HeavenDecimationSkill>();
    devilFurySkill = body.GetInChildren<DevilFurySkill>();
    deathStrikeSkill = body.GetInChildren<DeathStrikeSkill>();
    meteorSkill = body.GetInChildren<MeteorSkill>();
    tripleShotSkill = body.GetInChildren<TripleShotSkill>();
    healthPotionSkill = body.GetInChildren<HealthPotionSkill>();
    energyPotionSkill = body.GetInChildren<EnergyPotionSkill>();
}

// Both ways round, so that the maps of an avatar built after the others know the heroes made before it.
void PhotonPlayerSpawner::MapCopy(PlayerAI& copy) {
    for (const Handle<PhotonSpawnPoint>& slot : roomManager->spawnPoints) {
        PhotonPlayerSpawner* other = slot ? slot->playerSpawner.Get() : nullptr;
        // A place whose hero is not built yet is skipped without loss: that hero's own Respawn
        // will run this loop and find this one.
        if (!other || !other->photonViewInstances) continue;
        // The loop also meets this spawner's own place, which enters the hero in its own map; the
        // next test keeps it from being entered there again.
        other->photonViewInstances->Map(copy, ViewId());
        if (PlayerAI* theirs = other->playerAI.Get(); theirs && other != this)
            photonViewInstances->Map(*theirs, other->ViewId());
    }
}

void PhotonPlayerSpawner::TakeHeroInterface(PlayerAI& copy) {
    if (!playerContext) return;
    PlayerAI* current = playerContext->playerAI.Get();
    // The stage hero waits, hidden, should the stage still hold one.
    if (current && current != &copy && !current->Owner().GetInParents<PhotonPlayerSpawner>()) {
        _stageHero = *current;
        current->Owner().SetActive(false);
    }
    playerContext->playerAI = copy;
    if (playerController) playerController->onPlayerCreated.Raise(*playerContext);
    if (autoSkillAction) autoSkillAction->ResetSkills();
}

// Does nothing on another player's avatar, where neither the toggle nor a stage hero was ever
// stored.
void PhotonPlayerSpawner::GiveBackHeroInterface() {
    if (_autoPlayToggle) {
        // The listener goes first; otherwise putting the toggle back would publish the stage's
        // setting and send it to the other players.
        _autoPlayToggle->onValueChanged.Remove(*this);
        _autoPlayToggle->SetOn(_stageAutoPlay);
    }
    PlayerAI* stageHero = _stageHero.Get();
    if (!stageHero || !playerContext) return;
    stageHero->Owner().SetActive(true);
    playerContext->playerAI = *stageHero;
    if (playerController) playerController->onPlayerCreated.Raise(*playerContext);
}

// Fills this avatar's map once more when the match starts, and insists that every place has a
// spawner. A place whose hero has no body at the moment is passed over.
void PhotonPlayerSpawner::StartMatch() {
    for (const Handle<PhotonSpawnPoint>& slot : roomManager->spawnPoints) {
        PhotonPlayerSpawner* other = slot ? slot->playerSpawner.Get() : nullptr;
        if (!other) throw std::logic_error("An arena place holds no hero at the start");
        if (PlayerAI* theirs = other->playerAI.Get()) photonViewInstances->Map(*theirs, other->ViewId());
    }
}

void PhotonPlayerSpawner::AutoPlay(bool isOn) {
    if (_autoPlayToggle) _autoPlayToggle->SetOn(isOn);
}

// Reached through the toggle, whether the player pressed it or AutoPlay moved it, so both ways
// publish and relay the switch alike.
void PhotonPlayerSpawner::OnAutoPlayToggled(bool isOn) {
    if (autoPlayControllerRpc) autoPlayControllerRpc->SendAutoPlay(isOn);
    onAutoPlayValueChanged.Raise(isOn);
}

// Compares with this avatar's current body, so a former body, another avatar's hero or a fallen
// hero gives false.
bool PhotonPlayerSpawner::IsMine(const BaseCharacter& baseCharacter) const {
    return IsAlive() && playerAI.Get() == &baseCharacter;
}

CharacterStats PhotonPlayerSpawner::CreatePlayerStats() const {
    CharacterStats stats = PhotonUtil::GetStats(OwnerPlayer());
    // The published stats may carry another status; a new body must start alive or the IsAlive
    // tests would hold it back.
    stats.status = AliveStatus::Alive;
    return stats;
}

AutoBattleSettings PhotonPlayerSpawner::GetAutoBattleSettings() const {
    if (IsOwn()) return TemplateSettings();
    return PhotonUtil::GetAutoBattleSettings(OwnerPlayer());
}

std::vector<Handle<BaseCharacter>> PhotonPlayerSpawner::GetEnemies() const {
    std::vector<Handle<BaseCharacter>> enemies;
    if (!roomManager || !spawnPoint) return enemies;
    for (const Handle<PhotonSpawnPoint>& slot : roomManager->spawnPoints) {
        // Teammates share a teamId, and this hero's own place does too, so the hero never lists
        // itself.
        if (!slot || slot->teamId == spawnPoint->teamId || !slot->playerSpawner) continue;
        if (slot->playerSpawner->IsAlive()) enemies.emplace_back(*slot->playerSpawner->playerAI);
    }
    return enemies;
}

bool PhotonPlayerSpawner::IsOwn() const {
    return photonView && photonView->IsMine();
}

// Must be false when there is no body, since callers use playerAI without a test once this returns
// true.
bool PhotonPlayerSpawner::IsAlive() const {
    return OfflineGameService::IsAlive(playerAI.Get());
}

std::int32_t PhotonPlayerSpawner::ViewId() const {
    return photonView->viewId;
}

const RoomPlayer& PhotonPlayerSpawner::OwnerPlayer() const {
    if (photonView && photonView->network) {
        if (const Room* room = photonView->network->CurrentRoom()) {
            if (const RoomPlayer* owner = room->Find(player)) return *owner;
        }
    }
    // Falls back on the copy taken in Build when the owner has left the room, so the hero keeps
    // its last known look and stats.
    return _owner;
}

const AutoBattleSettings& PhotonPlayerSpawner::TemplateSettings() const {
    return IsOwn() ? OfflineGameService::Instance(*this).gameState.settings : templateSettings;
}

AutoBattleSettings& PhotonPlayerSpawner::TemplateSettings() {
    // Reuses the const overload so that the choice is made in one place. For the local hero the
    // result is the game state's own settings, so a write through it changes those and not a copy.
    return const_cast<AutoBattleSettings&>(std::as_const(*this).TemplateSettings());
}

void PhotonPlayerSpawner::OnFixedUpdate() {
    if (!roomManager || roomManager->status != BattleStatus::Ready || !IsAlive()) return;
    AttackActionRunner& runner = *playerAI->actionRunner;
    runner.SetEnabled(photonView->IsMine());
    // A living target is kept; a new one is sought only when the runner has none or its target has
    // fallen.
    if (!runner.Enabled() || OfflineGameService::IsAlive(runner.targetCharacter.Get())) return;
    const std::vector<Handle<BaseCharacter>> enemies = GetEnemies();
    if (enemies.empty()) return;
    // The enemies are reported either way, but a target is picked for the player only while
    // automatic skills are on.
    const bool selectTarget = playerAI->autoBattleSettings && playerAI->autoBattleSettings->autoUseSkills;
    playerAI->OnEnemySpawned(enemies, selectTarget);
}

void PhotonPlayerSpawner::OnDestroy() {
    GiveBackHeroInterface();
}

}  // namespace quellmor
