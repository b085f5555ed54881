/*
 * Gives all fighters one set of calls for facing, animation and events, and gives the hero his
 * targeting. The base class forwards to the animation manager and the character figure, while
 * MonsterAI overrides the same calls for a monster body. PlayerAI keeps its enemy list, the
 * runner's target and the lock marks in step: selecting an enemy releases the previous one, and
 * the target's death leads to the nearest living enemy.
 */
#include "battle/fighters/BaseCharacter.h"

#include <fmt/core.h>

#include "battle/actions/AttackActionRunner.h"
#include "battle/fighters/AnimationManager.h"
#include "presentation/figures/MonsterBody.h"

namespace quellmor {

// Left gives 0 and Right 1, the order of the hit points and slashes. Any other facing throws, with
// its name put into the message's {} placeholder.
std::size_t SideIndex(CharacterDirection facing, std::string_view message) {
    switch (facing) {
        case CharacterDirection::Left: return 0;
        case CharacterDirection::Right: return 1;
        default: throw std::logic_error(fmt::format(fmt::runtime(message), NameOf(facing)));
    }
}

void BaseCharacter::OnDestroy() {
    // Raised before the lists are cleared, or no listener would hear of it.
    onDestroy.Raise();
    onDestroy.Clear();
    onAliveStatusChanged.Clear();
    onHealthChanged.Clear();
}

void BaseCharacter::SetDirection(CharacterDirection facing) {
    direction = facing;
    if (character4D) Utils::SetDirection(facing, *character4D);
}

void BaseCharacter::SetDirection(Vec2 lookAt) {
    // A point at exactly the same x counts as left.
    SetDirection(lookAt.x > Position().x ? CharacterDirection::Right : CharacterDirection::Left);
}

void BaseCharacter::Hit() {
    animationManager->Hit();
}

void BaseCharacter::SetState(CharacterState state) {
    animationManager->SetState(state);
}

void BaseCharacter::Attack() {
    // A wizard casts whatever the weapon, so AnimationManager::Attack and its throw for other
    // weapon kinds are not reached.
    if (stats.playerClass == PlayerClass::Wizard) {
        animationManager->Cast();
    } else {
        animationManager->Attack();
    }
}

void BaseCharacter::Die() {
    animationManager->Die();
}

void BaseCharacter::AddAnimationEventHandler(const Tracked& owner, AnimationEventHandler handler) {
    character4D->Events().onEvent.Add(owner, std::move(handler));
}

void BaseCharacter::RemoveAnimationEventHandler(const Tracked& owner) {
    // The figure may already be gone when a listener signs off, so this is checked, whereas adding
    // a handler requires the figure.
    if (character4D) character4D->Events().onEvent.Remove(owner);
}

Object& BaseCharacter::GetHitPoint() const {
    return *hitPoints.at(SideIndex(direction, "Hit point for {} direction not specified"));
}

ParticleEffect& BaseCharacter::GetSlash() const {
    // A fighter without slashes, such as one from MonsterTemplate, makes at() throw
    // std::out_of_range.
    return *slashes.at(SideIndex(direction, "Slash animation for {} direction not specified"));
}

void MonsterAI::OnEnable() {
    EnemyAI::OnEnable();
    Object& hit = monster->HitPoint();
    // The same point fills both sides, so a monster's hit point does not depend on its facing.
    hitPoints = {hit, hit};
    notificationPosition = monster->Top();
    if (Object* bar = Owner().Find("health")) bar->SetWorldPosition(monster->Top().WorldPosition());
}

// Monster art faces left, so facing right is a mirror image.
void MonsterAI::SetDirection(CharacterDirection facing) {
    direction = facing;
    if (!monster || (facing != CharacterDirection::Left && facing != CharacterDirection::Right)) return;
    Vec2& scale = monster->Figure().scale;
    // Taking the absolute value first makes repeated calls harmless: a scale of -1.2 becomes 1.2
    // for Left and stays -1.2 for Right.
    scale.x = std::abs(scale.x) * (facing == CharacterDirection::Left ? 1.0f : -1.0f);
}

void MonsterAI::Hit() {
    monster->Hit();
}

void MonsterAI::SetState(CharacterState state) {
    static const std::map<CharacterState, MonsterState> StateMapping{
        {CharacterState::Climb, MonsterState::Climb}, {CharacterState::Death, MonsterState::Death},
        {CharacterState::Idle, MonsterState::Idle},   {CharacterState::Jump, MonsterState::Jump},
        {CharacterState::Ready, MonsterState::Ready}, {CharacterState::Run, MonsterState::Run},
        {CharacterState::Walk, MonsterState::Walk}};
    // States without an entry are ignored and leave the monster's animation as it is.
    if (const auto mapped = StateMapping.find(state); mapped != StateMapping.end())
        monster->SetState(mapped->second);
}

void MonsterAI::Attack() {
    monster->Attack();
}

void MonsterAI::Die() {
    monster->SetState(MonsterState::Death);
}

void MonsterAI::AddAnimationEventHandler(const Tracked& owner, AnimationEventHandler handler) {
    monster->Events().onEvent.Add(owner, std::move(handler));
}

void MonsterAI::RemoveAnimationEventHandler(const Tracked& owner) {
    if (monster) monster->Events().onEvent.Remove(owner);
}

void PlayerAI::OnEnemySpawned(const std::vector<Handle<BaseCharacter>>& spawned) {
    enemies = spawned;
    TrySelectTarget();
}

void PlayerAI::OnEnemySpawned(std::vector<Handle<BaseCharacter>> spawned, bool selectTarget) {
    enemies = std::move(spawned);
    if (selectTarget) TrySelectTarget();
}

void PlayerAI::TrySelectTarget() {
    BaseCharacter* nearest = nullptr;
    float nearestDistance = 0;
    for (const Handle<BaseCharacter>& enemy : enemies) {
        BaseCharacter* candidate = enemy.Get();
        // A fallen enemy is never chosen: the hero would stand before it for good.
        if (!candidate || candidate->IsDead()) continue;
        // Squared distances order the same as real ones and save the root. On a tie the earlier
        // enemy in the list stays chosen.
        const float distance = (candidate->Position() - Position()).SquaredLength();
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    // With no living enemy the current target is left untouched.
    if (nearest) SelectEnemy(*nearest);
}

// Drops the subscription and the mark but leaves the runner's target set; the caller replaces or
// clears it.
void PlayerAI::ForgetCurrentTarget() {
    BaseCharacter* current = actionRunner->targetCharacter.Get();
    if (!current) return;
    current->onAliveStatusChanged.Remove(*this);
    if (const auto mark = _lockEffects.find(&current->Owner()); mark != _lockEffects.end()) {
        if (mark->second) mark->second->Destroy();
        _lockEffects.erase(mark);
    }
}

void PlayerAI::SelectEnemy(BaseCharacter& enemy) {
    // Must precede the assignment below, because the old target is found through the runner. It
    // also keeps a second tap on the same enemy from adding a second mark or subscription.
    ForgetCurrentTarget();
    actionRunner->targetCharacter = enemy;
    MarkLocked(enemy);
    enemy.onAliveStatusChanged.Add(*this, &PlayerAI::OnEnemyAliveStatusChanged);
}

void PlayerAI::DeSelectCurrentTarget() {
    ForgetCurrentTarget();
    actionRunner->targetCharacter = {};
}

void PlayerAI::MarkLocked(BaseCharacter& enemy) {
    if (!targetLockEffect) return;
    _lockEffects[&enemy.Owner()] = enemy.Owner().Spawn(targetLockEffect);
}

void PlayerAI::OnEnemyAliveStatusChanged(AliveStatus status) {
    if (status != AliveStatus::Dead) return;
    // Only the current target is subscribed to, so the one that died is the runner's target. The
    // handle is copied before a new choice overwrites it.
    const Handle<BaseCharacter> fallen = actionRunner->targetCharacter;
    ForgetCurrentTarget();
    std::erase(enemies, fallen);
    TrySelectTarget();
}

void PlayerAI::OnClick(const Object& tapped) {
    for (const Handle<BaseCharacter>& enemy : enemies) {
        // Taps on objects outside the list, or on fallen enemies, change nothing.
        if (enemy && !enemy->IsDead() && &enemy->Owner() == &tapped) return SelectEnemy(*enemy);
    }
}

void PlayerAI::OnDestroy() {
    BaseCharacter::OnDestroy();
    // The marks were spawned on the enemies' objects, not the hero's, so they are removed here;
    // one already gone is skipped.
    for (auto& [owner, mark] : _lockEffects) {
        if (mark) mark->Destroy();
    }
    _lockEffects.clear();
}

}  // namespace quellmor
