#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/GameConfiguration.h"
#include "core/content/ContentError.h"
#include "core/content/FieldPath.h"
#include "core/text/Localization.h"
#include "core/util/Collections.h"

namespace quellmor {

using PictureExists = std::function<bool(const std::string& name)>;

/// The vocabulary of the content checks, and the faults they have found. A check is given the field itself, not
/// a copy of it, and the inspector works out the field's path when there is something to report.
class Inspector {
public:
    Inspector(const GameConfiguration& configuration, const Localization& localization, PictureExists pictureExists)
        : _configuration(configuration), _localization(localization), _pictureExists(std::move(pictureExists)) {}

    const std::vector<ContentFault>& Faults() const { return _faults; }

    void Report(FieldRef field, std::string problem);
    void Require(bool holds, FieldRef field, std::string_view problem);

    void Positive(const auto&... numbers) { (Require(numbers > 0, numbers, "must be above 0"), ...); }
    void NotNegative(const auto&... numbers) { (Require(numbers >= 0, numbers, "must not be negative"), ...); }
    void Fraction(const float& number) { Require(number >= 0 && number <= 1, number, "must be from 0 to 1"); }
    void Ordered(const auto& range) { Require(range.min <= range.max, range, "min is above max"); }

    void AtLeast(const auto& list, std::size_t count) {
        if (list.size() < count) Report(list, "too few entries: the least is " + std::to_string(count));
    }

    template <class T, class Key = std::identity>
    void Unique(const std::vector<T>& list, Key key = {}) {
        for (const T& entry : list)
            Require(Utils::Find(list, std::invoke(key, entry), key) == &entry, entry, "repeats an earlier entry");
    }

    /// The list has an entry for each of the enumeration's values that are wanted.
    template <class T, class Key = std::identity>
    void Covers(const std::vector<T>& list, const auto& wanted, Key key = {}) {
        for (const auto value : wanted) {
            if (!Utils::Find(list, value, key)) Report(list, "has no entry for " + std::string(NameOf(value)));
        }
    }

    /// Something can be drawn from the list.
    void Weights(const auto& list) {
        for (const auto& entry : list) NotNegative(entry.weight);
        const auto canBeDrawn = [](const auto& entry) { return entry.weight > 0; };
        Require(std::ranges::any_of(list, canBeDrawn), list, "the weights sum to 0");
    }

    /// The catalogue's template, or none after reporting the id.
    const Item* ItemId(const std::string& id) { return ItemId(id, id); }
    const Item* ItemId(std::string_view id, FieldRef field);
    void Reward(const std::string& id, const int& count);
    void Reward(const ItemCountEntry& entry) { Reward(entry.itemId, entry.itemCount); }

    /// The key has a text, which needs no more arguments than it will be given.
    void Text(const std::string& key, std::size_t arguments = 0) { Text(key, arguments, key); }
    void Text(const std::string& key, std::size_t arguments, FieldRef field);
    void Picture(const std::string& name) { Picture(name, name); }
    void Picture(const std::string& name, FieldRef field);

private:
    const GameConfiguration& _configuration;
    const Localization& _localization;
    PictureExists _pictureExists;
    std::vector<ContentFault> _faults;
};

}  // namespace quellmor
