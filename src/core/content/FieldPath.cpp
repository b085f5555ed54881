/*
 * Finds where a field sits by walking the configuration depth first until a value has the wanted
 * address and type. The path is put together from its end while the search returns.
 */
#include "core/content/FieldPath.h"

#include <fmt/core.h>

#include "core/config/GameConfiguration.h"

namespace quellmor {
namespace {

/// True when the wanted field is the value or lies inside it; the steps down to it are then put before `path`.
template <class T>
bool Locate(FieldRef wanted, const T& value, std::string& path) {
    bool found = wanted == FieldRef(value);
    [[maybe_unused]] const auto descend = [&](const auto& step, const auto& child) {
        if (found || !Locate(wanted, child, path)) return;
        found = true;
        // The innermost step is written first: "/weight" grows to "/2/weight", then to
        // "/rewards/2/weight".
        path = fmt::format("/{}{}", step, path);
    };

    if constexpr (Record<T>) {
        ForEachField(value, descend);
    } else if constexpr (std::same_as<T, ItemPtr>) {
        // The pointer adds no step of its own, so an item's field follows straight on the item's
        // index.
        return found || Locate(wanted, *value, path);
    } else if constexpr (std::ranges::random_access_range<T> && !std::same_as<T, std::string>) {
        for (std::size_t index = 0; index < value.size(); ++index) descend(index, value[index]);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [key, child] : value) descend(key, child);
    }
    return found;
}

}  // namespace

std::string PathOf(FieldRef field, const GameConfiguration& configuration) {
    std::string path;
    // A miss leaves `path` empty, so the second search can start with it.
    if (Locate(field, configuration.gameInventoryCollection.items, path)) return std::string(CataloguePath) + path;
    Locate(field, configuration, path);
    return path;
}

}  // namespace quellmor
