#include "core/state/GameState.h"

#include "core/util/Collections.h"

namespace quellmor {

void GameState::Reset() {
    GameState fresh;
    fresh.offlineRewardsTimeSec = offlineRewardsTimeSec;
    fresh.dataVersion = dataVersion;
    fresh.playerInventoryCollection.itemStackLimit = playerInventoryCollection.itemStackLimit;
    *this = std::move(fresh);
}

void GameState::Load(GameStateDto saved, const GameConfiguration& configuration) {
    // The one step that can fail comes first.
    playerInventoryCollection.Read(saved.playerInventoryCollection, configuration);
    SavedProgress::operator=(std::move(saved));
    personalBossState = PersonalBossState::Of(personalBossState);
    stageKillsCount = 0;
}

GameStateDto GameState::AsDto() const {
    return {{*this}, InventoryCollectionDto::Of(playerInventoryCollection)};
}

int GameState::GetSkillLevel(std::string_view skillId) const {
    const SkillState* skill = Utils::Find(skillStates, skillId, &SkillState::id);
    return skill ? skill->level : 1;
}

bool GameState::HasActiveBooster(BoosterType type, std::int64_t now) const {
    const BoosterState* booster = Utils::Find(boosterStates, type, &BoosterState::type);
    return booster && IsActiveBooster(*booster, now);
}

}  // namespace quellmor
