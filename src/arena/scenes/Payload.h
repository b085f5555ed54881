/*
 * Converts number maps and string lists to room values and back, and checks how many arguments a
 * call was given before they are unpacked. The readers ask for the kind they expect through `As`,
 * entry by entry; the writers build a new value from the container passed in.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/rooms/RoomValue.h"

namespace quellmor::Payload {

/// The call's arguments in the count it takes; throws a `RoomValueError` otherwise.
inline void ExpectCount(const RoomValue::Array& args, std::size_t count) {
    if (args.size() != count) throw RoomValueError("the call takes " + std::to_string(count) + " arguments");
}

/// Text keys to numbers of one kind.
template <class T>
std::map<std::string, T> NumberMap(const RoomValue& value) {
    std::map<std::string, T> map;
    for (const auto& [key, number] : value.As<RoomValue::Map>()) map.emplace(key, number.template As<T>());
    return map;
}

// The inverse of `NumberMap`; an empty map still gives a value that holds a `Map`.
template <class T>
RoomValue ToValue(const std::map<std::string, T>& map) {
    RoomValue::Map value;
    for (const auto& [key, number] : map) value.emplace(key, RoomValue(number));
    return value;
}

// Order and repeats are kept: "b", "a", "b" stays three entries.
inline std::vector<std::string> Strings(const RoomValue& value) {
    std::vector<std::string> strings;
    for (const RoomValue& text : value.As<RoomValue::Array>()) strings.push_back(text.As<std::string>());
    return strings;
}

inline RoomValue ToValue(const std::vector<std::string>& strings) {
    RoomValue::Array value;
    for (const std::string& text : strings) value.emplace_back(text);
    return value;
}

}  // namespace quellmor::Payload
