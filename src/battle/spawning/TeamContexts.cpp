/*
 * Puts the hero and the monsters into the field and keeps the member list of each side. Both kinds
 * of fighter are copied from a template, given their sounds and then stored as handles in their
 * side's context. The hero's stats come from the rules service, once when the hero is made and
 * again whenever its progress changes. Targets are handed out from whatever the contexts hold at
 * the moment of the call, so a side has to be spawned before the attack calls that concern it.
 */
#include "battle/spawning/TeamContexts.h"

#include <algorithm>

#include "battle/actions/AttackActionRunner.h"
#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/RandomChoice.h"
#include "presentation/figures/CharacterBody.h"
#include "presentation/tween/SimpleAnimations.h"

namespace quellmor {

BaseCharacter& FighterTemplate::Spawn(Object& parent, Vec2 position) const {
    BaseCharacter* made = nullptr;
    parent.Spawn([&](Object& object) {
        build(object);
        made = &object.Require<BaseCharacter>();
        // The stats are copied into the fighter, so rewriting the template for a later spawn
        // leaves this one alone.
        made->stats = stats;
        object.SetWorldPosition(position);
    });
    return *made;
}

void GiveAudio(BaseCharacter& fighter, const Handle<AudioController>& audio) {
    for (const Handle<CharacterAction>& action : fighter.actionRunner->actions) {
        if (action) action->audioController = audio;
    }
}

void PlayerContext::OnCreate() {
    HeroStatsEventsListener::Instance(*this).onHeroStatsChanged.Add(*this, &PlayerContext::UpdateStatsIgnoreHealth);
}

void PlayerContext::DestroyMembers() {
    if (OfflineGameService::IsAlive(playerAI.Get())) playerAI->Owner().Destroy();
}

// The fresh stats keep the energy and the running effects; an effect that is under way goes on acting.
void PlayerContext::Refresh(bool keepHealthLost) const {
    PlayerAI* hero = playerAI.Get();
    if (!OfflineGameService::IsAlive(hero)) return;
    CharacterStats fresh = OfflineGameService::Instance(*this).CreatePlayerStats();
    fresh.energy = hero->stats.energy;
    for (const auto& [id, running] : hero->stats.effects) {
        CharacterEffect carried = running;
        // The fresh stats were made apart from the running effects, so an effect that is already
        // activated has to be enabled on them too; copying its record alone would not do that.
        if (carried.activated) OfflineGameService::EnableEffect(carried, fresh, true);
        fresh.effects.emplace(id, std::move(carried));
    }
    // A smaller health after the change, such as a health booster's end, leaves a badly hurt hero standing.
    if (keepHealthLost)
        fresh.health = std::max(fresh.health - (hero->stats.maxHealth - hero->stats.health),
                                std::min(hero->stats.health, 1.0f));
    hero->ReplaceStats(std::move(fresh));
    // Raised after the replacement, so that listeners receive the new health and not the old one.
    hero->onHealthChanged.Raise(hero->stats.health);
}

// Keeps the damage taken so far. If the fresh stats start at a full 120 and the hero stood at 70
// of 100, the result is 120 - 30 = 90. If they start at 60 and the hero stood at 10 of 100, 60 -
// 90 is below zero, and the floor of min(10, 1) leaves 1.
void PlayerContext::UpdateStatsIgnoreHealth() {
    Refresh(true);
}

// Takes the health of the fresh stats as it is, without subtracting earlier damage.
void PlayerContext::OnLevelUp() {
    Refresh(false);
}

void PlayerContext::OnPlayerClick(const Object& tapped) const {
    if (playerAI) playerAI->OnClick(tapped);
}

void EnemyContext::DestroyMembers() {
    // The list is emptied before the first Destroy, so whatever asks for the members during the
    // destruction finds none.
    const std::vector<Handle<BaseCharacter>> former = std::exchange(enemies, {});
    for (const Handle<BaseCharacter>& enemy : former) {
        if (enemy) enemy->Owner().Destroy();
    }
}

bool EnemyContext::HasLivingMember() const {
    return std::ranges::any_of(enemies, [](const auto& enemy) { return OfflineGameService::IsAlive(enemy.Get()); });
}

void PlayerController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &PlayerController::SpawnCharacter);
}

void PlayerController::SpawnCharacter() {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    heroTemplate.stats = rules.CreatePlayerStats();
    BaseCharacter& made = heroTemplate.Spawn(*field, spawnPoint->WorldPosition());
    // The cast is to a reference, so a template that builds some other kind of fighter ends in
    // std::bad_cast here.
    auto& hero = dynamic_cast<PlayerAI&>(made);
    hero.character4D->LoadLook(
        rules.gameConfiguration.characterTemplates.at(static_cast<std::size_t>(rules.gameState.gender)));
    // Stored before the equipment step, which takes the hero from the context and does nothing
    // when there is none. The event comes last, so listeners meet a hero that is already equipped.
    playerContext->playerAI = hero;
    hero.SetState(CharacterState::Idle);
    GiveAudio(hero, audioController);
    EquipEquipments();
    onPlayerCreated.Raise(*playerContext);
}

void PlayerController::EquipEquipments() const {
    PlayerAI* hero = playerContext->playerAI.Get();
    if (!hero) return;
    const InventoryCollection& bag = OfflineGameService::Instance(*this).gameState.playerInventoryCollection;
    for (const ItemPtr& item : Utils::FindClothAndEquipped(bag)) Utils::TryEquip(*item, {hero->character4D.Get()});
}

// Only wraps the spawning: the wave is made when the sequence reaches this step, not when the
// script is built.
AnimationPtr SpawnEnemiesStep::CreateStepAction(SequenceComponentContext&) {
    return ActionAnimation::Create(TiedTo(*this, &SpawnEnemiesStep::Spawn));
}

void SpawnEnemiesStep::Spawn() {
    if (enemyContext->HasLivingMember()) return;
    std::vector<Handle<BaseCharacter>> wave;
    for (const Handle<Object>& point : spawnPoints) {
        // This is a reference into the shared list, so the provider writes into the template
        // itself. It runs again for each point, before the copy is made, even when the same kind
        // is drawn twice.
        FighterTemplate& kind = Utils::GetRandomValue(*enemyWeights, GetRandom());
        statsProvider(kind.stats);
        BaseCharacter& monster = kind.Spawn(*field, point->WorldPosition());
        monster.onHealthChanged.Raise(monster.stats.health);
        GiveAudio(monster, audioController);
        wave.emplace_back(monster);
    }
    // Replaces the former list as a whole; the fallen members of the last wave are dropped from
    // it, not destroyed.
    enemyContext->enemies = std::move(wave);
}

void AttackController::HandTo(const EnemyContext& side) const {
    if (PlayerAI* hero = playerContext->playerAI.Get()) hero->OnEnemySpawned(side.Members());
}

// The reverse of HandTo: the hero receives the whole list, while each monster receives the single
// hero.
void AttackController::Target(const EnemyContext& side) const {
    for (const Handle<BaseCharacter>& member : side.Members()) {
        if (member) member->actionRunner->targetCharacter = playerContext->playerAI;
    }
}

void AttackController::BossAttackPlayer() const {
    Log::Info("BossAttackPlayer");
    for (const Handle<BaseCharacter>& member : bossContext->Members())
        member->actionRunner->targetCharacter = playerContext->playerAI;
}

}  // namespace quellmor
