/*
 * Tests values of the configuration and collects a fault for each test that fails, going on
 * instead of stopping. Problems end up in Report, which works out the path from the field's
 * address.
 */
#include "core/content/Inspector.h"

#include <utility>

#include <fmt/core.h>

#include "core/content/Placeholders.h"

namespace quellmor {

void Inspector::Report(FieldRef field, std::string problem) {
    // A copy has another address and would get an empty path, so callers must pass references into
    // `_configuration`.
    _faults.push_back({.path = PathOf(field, _configuration), .problem = std::move(problem)});
}

void Inspector::Require(bool holds, FieldRef field, std::string_view problem) {
    if (!holds) Report(field, std::string(problem));
}

const Item* Inspector::ItemId(std::string_view id, FieldRef field) {
    const Items templates = _configuration.gameInventoryCollection.FindById(id);
    if (!templates.empty()) return templates.front().get();
    Report(field, fmt::format("there is no item \"{}\"", id));
    return nullptr;
}

void Inspector::Reward(const std::string& id, const int& count) {
    ItemId(id);
    Positive(count);
}

void Inspector::Text(const std::string& key, std::size_t arguments, FieldRef field) {
    const LocalizedItem* entry = Utils::Find(_localization.entries, key, &LocalizedItem::key);
    if (!entry) return Report(field, fmt::format("there is no text \"{}\"", key));

    // The reader has seen to it that the languages agree, so one of them speaks for all.
    const std::set<int> placeholders = PlaceholdersOf(_localization.GetValue(*entry)).value_or(std::set<int>{});
    // The set is sorted, so its last number is the highest. With one argument {0} passes and {1}
    // is reported, since the numbers start at 0.
    if (!placeholders.empty() && std::cmp_greater_equal(*placeholders.rbegin(), arguments))
        Report(field, fmt::format("nothing fills {{{}}} in the text \"{}\"", *placeholders.rbegin(), key));
}

void Inspector::Picture(const std::string& name, FieldRef field) {
    // Without a picture test, names pass unchecked.
    if (_pictureExists && !_pictureExists(name)) Report(field, fmt::format("there is no picture \"{}\"", name));
}

}  // namespace quellmor
