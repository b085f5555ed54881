/*
 * Converts room values to JSON and back without losing their kind, which plain JSON numbers would
 * blur. Each value becomes an object with one member whose key names the kind, so an int 5 is
 * {"i":5} and a long 5 is {"l":5}; null stays a bare null. Arrays and maps convert their items by
 * the same rule, to any depth. Reading is strict, and errors of the JSON layer are passed on as
 * `RoomValueError`.
 */
#include "platform/rooms/RoomValue.h"

#include <cmath>

#include <fmt/core.h>

namespace quellmor {
namespace {

// The name of a kind for the error text of `As`; a type not listed falls through to "null".
template <class T>
constexpr const char* KindName() {
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    if constexpr (std::is_same_v<T, std::int32_t>) return "an int";
    if constexpr (std::is_same_v<T, std::int64_t>) return "a long";
    if constexpr (std::is_same_v<T, float>) return "a float";
    if constexpr (std::is_same_v<T, std::string>) return "a text";
    if constexpr (std::is_same_v<T, RoomVector>) return "a vector";
    if constexpr (std::is_same_v<T, RoomValue::Array>) return "an array";
    if constexpr (std::is_same_v<T, RoomValue::Map>) return "a map";
    return "null";
}

// The limit lies just under the largest float, about 3.4028e38, so the cast cannot overflow: 1e39
// throws. The `isfinite` test is needed for NaN, which no comparison would catch.
float FiniteFloat(const Json& json) {
    const double number = json.AsNumber();
    if (!std::isfinite(number) || std::abs(number) > 3.4e38) throw RoomValueError("a float out of range");
    return static_cast<float>(number);
}

}  // namespace

template <class T>
const T& RoomValue::As() const {
    // The kind must match exactly and nothing is converted: asking an int for `std::int64_t`
    // throws "expected a long".
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw RoomValueError(fmt::format("expected {}", KindName<T>()));
}

// The body of `As` is visible only in this file, so each kind that others may ask for has to be
// instantiated here; a new kind without its line fails to link.
template const bool& RoomValue::As<bool>() const;
template const std::int32_t& RoomValue::As<std::int32_t>() const;
template const std::int64_t& RoomValue::As<std::int64_t>() const;
template const float& RoomValue::As<float>() const;
template const std::string& RoomValue::As<std::string>() const;
template const RoomVector& RoomValue::As<RoomVector>() const;
template const RoomValue::Array& RoomValue::As<RoomValue::Array>() const;
template const RoomValue::Map& RoomValue::As<RoomValue::Map>() const;

Json RoomValue::ToJson() const {
    return std::visit(
        [](const auto& value) -> Json {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                return Json::Object{{"b", value}};
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return Json::Object{{"i", value}};
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return Json::Object{{"l", value}};
            } else if constexpr (std::is_same_v<T, float>) {
                // JSON has no way to write infinity or NaN, so such a float goes out as null and
                // is read back as null, not as a float.
                if (!std::isfinite(value)) return {};
                return Json::Object{{"f", value}};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return Json::Object{{"s", value}};
            } else if constexpr (std::is_same_v<T, RoomVector>) {
                // One part that is not finite turns the whole vector into null.
                for (const float part : value)
                    if (!std::isfinite(part)) return {};
                return Json::Object{{"v", Json::Array{value[0], value[1], value[2]}}};
            } else if constexpr (std::is_same_v<T, Array>) {
                Json::Array items;
                items.reserve(value.size());
                // A null item keeps its place, so the positions of the others hold.
                for (const RoomValue& item : value) items.push_back(item.ToJson());
                return Json::Object{{"a", std::move(items)}};
            } else {
                Json::Object members;
                // Each member carries its own tag inside the map's: {"m":{"hp":{"i":5}}}.
                for (const auto& [key, item] : value) members.emplace_back(key, item.ToJson());
                return Json::Object{{"m", std::move(members)}};
            }
        },
        _value);
}

RoomValue RoomValue::FromJson(const Json& json) {
    if (json.IsNull()) return {};
    try {
        const Json::Object& object = json.AsObject();
        // Exactly one member is required, so an empty object never reaches `front` and a value
        // with two kinds is not decided by their order.
        if (object.size() != 1) throw RoomValueError("a value names one kind");
        const auto& [kind, value] = object.front();
        if (kind == "b") return value.AsBool();
        if (kind == "i") {
            const std::int64_t number = value.AsInteger();
            // 2147483648 is refused as "i" but accepted as "l".
            if (number < INT32_MIN || number > INT32_MAX) throw RoomValueError("an int out of range");
            return static_cast<std::int32_t>(number);
        }
        if (kind == "l") return value.AsInteger();
        if (kind == "f") return FiniteFloat(value);
        if (kind == "s") return value.AsString();
        if (kind == "v") {
            const Json::Array& parts = value.AsArray();
            // Checked before the parts are read by index; a longer array is refused too, not cut.
            if (parts.size() != 3) throw RoomValueError("a vector has three parts");
            return RoomVector{FiniteFloat(parts[0]), FiniteFloat(parts[1]), FiniteFloat(parts[2])};
        }
        if (kind == "a") {
            Array items;
            items.reserve(value.AsArray().size());
            for (const Json& item : value.AsArray()) items.push_back(FromJson(item));
            return items;
        }
        // A map's content has the form of a table, so the two functions call each other for nested
        // maps.
        if (kind == "m") return Map(TableFromJson(value));
        throw RoomValueError(fmt::format("no kind {}", kind));
    } catch (const JsonError& error) {
        throw RoomValueError(error.what());
    }
}

// The table itself gets no "m" tag, only its values are tagged: {"ready":{"b":true}}.
// `TableFromJson` expects this same bare form.
Json TableToJson(const RoomTable& table) {
    Json::Object members;
    for (const auto& [key, value] : table) members.emplace_back(key, value.ToJson());
    return members;
}

RoomTable TableFromJson(const Json& json) {
    try {
        RoomTable table;
        // Should a key occur twice, the later value stays. One bad value throws and no part of the
        // table is returned.
        for (const auto& [key, value] : json.AsObject()) table[key] = RoomValue::FromJson(value);
        return table;
    } catch (const JsonError& error) {
        throw RoomValueError(error.what());
    }
}

}  // namespace quellmor
