#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/GameStateDto.h"

namespace quellmor {

/// The whole state of one player: the saved progress of its base, the bag, and what lasts for one login.
/// Features write their own records directly; balances and items change through the rules service.
struct GameState : SavedProgress {
    InventoryCollection playerInventoryCollection;

    // These are not saved.
    std::string xSollaToken;
    /// An account with an e-mail address is saved online, any other on the device.
    std::string linkedEmail;
    std::string characterName;
    int stageKillsCount = 0;
    float nextPlayerLevelExp = 300;

    /// Starts a new game. Only offlineRewardsTimeSec and dataVersion stay.
    void Reset();
    /// Throws, and changes nothing, when the record holds a balance, a stage, a level or a count below zero, or
    /// items that cannot be rebuilt from the catalogue.
    void Load(GameStateDto saved, const GameConfiguration& configuration);
    GameStateDto AsDto() const;

    /// 1 for a skill that has no state.
    int GetSkillLevel(std::string_view skillId) const;
    bool HasActiveBooster(BoosterType type, std::int64_t now) const;
    static bool IsActiveBooster(const BoosterState& booster, std::int64_t now) {
        return booster.endTimeMillis > now;
    }
    bool HasActivePremium(std::int64_t now) const { return premium.endTimeMillis > now; }
};

}  // namespace quellmor
