#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/json/Json.h"

namespace quellmor {

class RoomValue;
/// A player's properties: key to value.
using RoomTable = std::map<std::string, RoomValue>;
/// A position in the world: x, y, z.
using RoomVector = std::array<float, 3>;

/// One typed value of the room service: a property, the content of a raised event, or an argument of a remote
/// call. Each kind keeps its type across the wire, so that a reader can refuse what it did not expect.
class RoomValue {
public:
    using Array = std::vector<RoomValue>;
    /// Text keys only; the service has no other maps.
    using Map = std::map<std::string, RoomValue>;

    RoomValue() = default;
    RoomValue(bool value) : _value(value) {}
    RoomValue(std::int32_t value) : _value(value) {}
    RoomValue(std::int64_t value) : _value(value) {}
    RoomValue(float value) : _value(value) {}
    RoomValue(const char* value) : _value(std::string(value)) {}
    RoomValue(std::string value) : _value(std::move(value)) {}
    RoomValue(RoomVector value) : _value(value) {}
    RoomValue(Array value) : _value(std::move(value)) {}
    RoomValue(Map value) : _value(std::move(value)) {}

    bool IsNull() const { return Is<std::monostate>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    /// The value when it is of that kind; otherwise throws a `RoomValueError`. A float reads only a float, an int
    /// only a 32-bit int and a long only a 64-bit one.
    template <class T>
    const T& As() const;

    /// Each value as one small object named by its kind: {"i":5}, {"l":5}, {"f":0.5}, {"b":true}, {"s":"x"},
    /// {"v":[x,y,z]}, {"a":[...]}, {"m":{...}}, and null. A float that is not finite is written as null, so that
    /// a reader sees the wrong kind and drops it.
    Json ToJson() const;
    /// Throws a `RoomValueError` for anything else.
    static RoomValue FromJson(const Json& json);

    bool operator==(const RoomValue&) const = default;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, RoomVector, Array, Map>
        _value;
};

/// A value that is not of the kind its reader expects.
class RoomValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Json TableToJson(const RoomTable& table);
RoomTable TableFromJson(const Json& json);

}  // namespace quellmor
