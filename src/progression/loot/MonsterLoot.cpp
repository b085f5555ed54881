/*
 * Gives a monster one chance to drop a resource as it dies. AddMonsterLoot attaches the component,
 * which listens to the fighter's alive status while enabled and throws the loot from the position
 * stored at the last late update.
 */
#include "progression/loot/MonsterLoot.h"

#include "core/rules/OfflineGameService.h"
#include "core/util/RandomChoice.h"
#include "progression/loot/LootController.h"
#include "progression/loot/LootTemplates.h"

namespace quellmor {

void MonsterLoot::OnEnable() {
    probability = OfflineGameService::Instance(*this).gameConfiguration.lootItemDropProbability;
    monsterCharacter->onAliveStatusChanged.Add(*this, &MonsterLoot::OnAliveStatusChanged);
}

void MonsterLoot::OnDisable() {
    if (monsterCharacter) monsterCharacter->onAliveStatusChanged.Remove(*this);
}

void MonsterLoot::OnAliveStatusChanged(AliveStatus status) {
    if (status != AliveStatus::Dead || _status != TransitionStatus::Idle) return;
    // Set before the draw, so a failed draw uses up the chance too.
    _status = TransitionStatus::InProgress;
    if (Utils::TestProbability(probability, GetRandom())) LootController::Award(GetScene(), loot, _position);
}

void AddMonsterLoot(Object& monster, BaseCharacter& fighter) {
    if (!dynamic_cast<MonsterAI*>(&fighter)) return;
    const GameConfiguration& configuration = OfflineGameService::Instance(monster.GetScene()).gameConfiguration;
    // ResourceLoot cannot draw from an empty list.
    if (configuration.lootExchangeConfiguration.resourceItems.empty()) return;
    auto& drop = monster.Add<MonsterLoot>();
    drop.monsterCharacter = fighter;
    drop.loot = ResourceLoot();
}

}  // namespace quellmor
