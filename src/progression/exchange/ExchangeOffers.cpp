/*
 * Draws the exchange's offers for one day of the week. DrawOffers walks the grades, finds each
 * one's reward for the day and has DrawResources pick that grade's resources. UtcDayOfWeek gives
 * the day from a time in milliseconds.
 */
#include "progression/exchange/ExchangeOffers.h"

#include <stdexcept>

#include "core/text/TextFormat.h"
#include "core/time/TimeText.h"
#include "core/util/Collections.h"
#include "platform/base/Random.h"

namespace quellmor::LootExchange {
namespace {

/// 1970-01-01 was a Thursday.
constexpr std::int64_t EpochDayOfWeek = 4;
constexpr std::int64_t DaysInWeek = 7;

std::vector<std::string> DrawResources(const std::vector<std::string>& resources, int count, Random& random) {
    // Repeats in the list count once. Without this check, asking for three out of a, a, b would
    // never leave the loop below.
    if (count > static_cast<int>(Utils::Unique(resources).size())) {
        throw std::invalid_argument(
            FormatText("[LootExchangeController] {0} different resources are asked for, of {1}",
                       {count, Utils::Unique(resources).size()}));
    }
    std::vector<std::string> drawn;
    while (static_cast<int>(drawn.size()) < count) {
        const std::string& id =
            resources[static_cast<std::size_t>(random.Next(static_cast<int>(resources.size())))];
        if (!Utils::Contains(id, drawn)) drawn.push_back(id);
    }
    return drawn;
}

}  // namespace

DayOfWeek UtcDayOfWeek(std::int64_t millis) {
    // Division cuts towards zero, so a time before 1970 is shifted to round down: -1 ms gives day
    // -1, a Wednesday, and not day 0.
    const std::int64_t days = millis >= 0 ? millis / Utils::DayMillis : (millis + 1) / Utils::DayMillis - 1;
    // The remainder of a negative number is negative or zero in C++: day -5 gives -1, and adding 7
    // makes it 6.
    const std::int64_t day = ((days + EpochDayOfWeek) % DaysInWeek + DaysInWeek) % DaysInWeek;
    return static_cast<DayOfWeek>(day);
}

void DrawOffers(const LootExchangeConfiguration& configuration, DayOfWeek today, Random& random,
                std::vector<ExchangeItemDefinition>& offers) {
    offers = {};
    // A grade is its position in resourcesCounts, whose length therefore sets how many offers
    // there are.
    for (int grade = 0; grade < static_cast<int>(configuration.resourcesCounts.size()); ++grade) {
        const auto gradeAndDay = [](const ExchangeItemConfiguration& entry) {
            return std::pair(entry.grade, entry.dayOfWeek);
        };
        const ExchangeItemConfiguration* reward =
            Utils::Find(configuration.exchangeConfigurations, std::pair(grade, today), gradeAndDay);
        if (!reward) {
            throw std::invalid_argument(FormatText(
                "[LootExchangeController] ExchangeItemConfiguration not found for grade={0} and dayOfWeek={1}",
                {grade, NameOf(today)}));
        }

        const ResourcesCountPerGrade& price = configuration.resourcesCounts[static_cast<std::size_t>(grade)];
        ExchangeItemDefinition offer{.grade = grade, .rewardItem = reward->rewardItem};
        for (std::string& id : DrawResources(configuration.resourceItems, price.resourcesCount, random))
            offer.requiredItems.push_back({std::move(id), price.countPerResource});
        // Added only when complete, so a failed draw leaves no half-filled offer.
        offers.push_back(std::move(offer));
    }
}

}  // namespace quellmor::LootExchange
