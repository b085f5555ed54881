#pragma once

#include <cstdint>
#include <functional>

#include "core/items/Item.h"

namespace quellmor {

/// The shared rewards window, which shows what was just awarded and grants nothing itself. The economy provides it
/// and the app binds it; until then a feature that holds it in a Binding shows nothing.
class RewardsWindow {
public:
    virtual ~RewardsWindow() = default;

    virtual void AwardItems(const Items& items, std::function<void()> onClosed) = 0;
    virtual void AwardGems(std::int64_t amount, Quality quality, std::function<void()> onClosed) = 0;
};

}  // namespace quellmor
