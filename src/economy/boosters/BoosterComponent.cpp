/*
 * Gives a slot's remaining time in seconds, zero or less once its end is reached.
 */
#include "economy/boosters/BoosterComponent.h"

#include "platform/base/Numbers.h"

namespace quellmor {

float BoosterComponent::SecondsLeft(std::int64_t now) const {
    return static_cast<float>(SaturatingSubtract(state.endTimeMillis, now)) / 1000;
}

}  // namespace quellmor
