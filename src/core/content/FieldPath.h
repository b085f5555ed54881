#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace quellmor {

struct GameConfiguration;

inline constexpr std::string_view CataloguePath = "/gameInventoryCollection/items";

/// Stands for any value inside a configuration, by where it lies in memory. The type tells a record from its
/// first field, which has the same address.
struct FieldRef {
    template <class T>
    FieldRef(const T& field) : address(&field), type(&typeid(T)) {}

    bool operator==(const FieldRef& other) const { return address == other.address && *type == *other.type; }

    const void* address;
    const std::type_info* type;
};

/// Such as "/rouletteSettings/rewards/2/weight"; empty for a value that is no part of the configuration.
std::string PathOf(FieldRef field, const GameConfiguration& configuration);

}  // namespace quellmor
