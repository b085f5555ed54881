#pragma once

#include <cstdint>
#include <vector>

#include "core/config/LootConfiguration.h"
#include "core/state/HeroState.h"

namespace quellmor {

class Random;

namespace LootExchange {

/// The day of the week of a moment in UTC, on which the day's rewards depend.
DayOfWeek UtcDayOfWeek(std::int64_t millis);

/// Replaces the offers by one for each grade, in grade order: so many different resources, drawn with equal
/// chances, for the grade's reward on that day. Throws when a grade has no reward for the day, leaving the offers
/// of the grades before it, or when it asks for more different resources than there are.
void DrawOffers(const LootExchangeConfiguration& configuration, DayOfWeek today, Random& random,
                std::vector<ExchangeItemDefinition>& offers);

}  // namespace LootExchange
}  // namespace quellmor
