/*
 * Moves the player's state between the running game and the saved record, starts it afresh, and
 * answers small questions about skills and boosters. Loading checks the figures, rebuilds the bag
 * and only then takes over the progress; saving joins the same two parts again.
 */
#include "core/state/GameState.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/util/Collections.h"

namespace quellmor {
namespace {

/// No game reaches a value below zero in these, so a record that holds one is damaged and is not played.
void RefuseNegatives(const GameStateDto& saved) {
    // All figures are widened to 64 bits so that one loop can check them. The name becomes the
    // path in the message, as in "/stage is below zero".
    const std::pair<const char*, std::int64_t> figures[] = {{"balanceGold", saved.balanceGold},
                                                            {"balanceGems", saved.balanceGems},
                                                            {"balanceArenaCoins", saved.balanceArenaCoins},
                                                            {"arenaEmblemPoints", saved.arenaEmblemPoints},
                                                            {"stage", saved.stage},
                                                            {"playerLevel", saved.playerLevel}};
    for (const auto& [name, value] : figures) {
        if (value < 0) throw std::invalid_argument(fmt::format("/{} is below zero", name));
    }
    const std::vector<ItemDto>& stacks = saved.playerInventoryCollection.items;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        if (stacks[i].count < 0)
            throw std::invalid_argument(fmt::format("/playerInventoryCollection/items/{}/count is below zero", i));
    }
}

}  // namespace

// Every member goes back to its default unless it is copied into the fresh state first, and that
// includes linkedEmail and xSollaToken. The hero's class goes too, which keeps SaveLoop from
// writing the reset state.
void GameState::Reset() {
    GameState fresh;
    fresh.offlineRewardsTimeSec = offlineRewardsTimeSec;
    fresh.dataVersion = dataVersion;
    // The limit is part of the bag, so the move below would lose it.
    fresh.playerInventoryCollection.itemStackLimit = playerInventoryCollection.itemStackLimit;
    *this = std::move(fresh);
}

void GameState::Load(GameStateDto saved, const GameConfiguration& configuration) {
    // The steps that can fail come first.
    RefuseNegatives(saved);
    playerInventoryCollection.Read(saved.playerInventoryCollection, configuration);
    // Assigns only the base part; the bag read above and the fields that last for one login stay
    // as they are.
    SavedProgress::operator=(std::move(saved));
    // Works on the progress just assigned, so it has to come after it.
    personalBossState = PersonalBossState::Of(personalBossState);
    stageKillsCount = 0;
}

GameStateDto GameState::AsDto() const {
    // The first initializer copies the SavedProgress part out of this object. The login fields
    // have no place in the result and so are never saved.
    return {{*this}, InventoryCollectionDto::Of(playerInventoryCollection)};
}

int GameState::GetSkillLevel(std::string_view skillId) const {
    const SkillState* skill = Utils::Find(skillStates, skillId, &SkillState::id);
    return skill ? skill->level : 1;
}

bool GameState::HasActiveBooster(BoosterType type, std::int64_t now) const {
    const BoosterState* booster = Utils::Find(boosterStates, type, &BoosterState::type);
    // The end time is exclusive: a booster that ends at 1000 is active at 999 but not at 1000.
    return booster && IsActiveBooster(*booster, now);
}

}  // namespace quellmor
