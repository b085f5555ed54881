#pragma once

#include <cstdint>
#include <functional>

#include "core/items/Item.h"

namespace quellmor {

/// The shared rewards window, which shows what was just awarded and grants nothing itself. The economy provides it
/// and the app binds it; until then a feature that holds it in a Binding shows nothing. Boosters, premium time and
/// arena points come from higher layers, which call the economy's RewardsController itself. An award that comes
/// while it shows waits for its turn. onClosed runs once, when the player has closed that award's showing.
class RewardsWindow {
public:
    virtual ~RewardsWindow() = default;

    virtual void AwardItems(const Items& items, std::function<void()> onClosed) = 0;
    virtual void AwardGems(std::int64_t amount, Quality quality, std::function<void()> onClosed) = 0;
    /// Gold may pass 32 bits, so it is not an item's count. A window with no gold row, such as a test's, shows
    /// nothing of it.
    virtual void AwardGold(std::int64_t /*amount*/, Quality /*quality*/, std::function<void()> /*onClosed*/) {}
};

}  // namespace quellmor
