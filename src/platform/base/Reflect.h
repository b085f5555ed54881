#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

/// Names the fields of a record, in the order they have in JSON. Fields left out exist in memory only.
#define QUELLMOR_FIELDS(...)                                    \
    static constexpr std::string_view FieldList = #__VA_ARGS__; \
    template <class Visitor>                                    \
    void VisitFields(Visitor&& visitor) {                       \
        visitor(__VA_ARGS__);                                   \
    }                                                           \
    template <class Visitor>                                    \
    void VisitFields(Visitor&& visitor) const {                 \
        visitor(__VA_ARGS__);                                   \
    }

/// Declares an enumeration whose values know their names: QUELLMOR_ENUM(State, Idle, Run, Death = 9).
/// Use it at namespace scope; a class that wants it as a nested type aliases it.
#define QUELLMOR_ENUM(Type, ...)                                 \
    enum class Type { __VA_ARGS__ };                             \
    [[maybe_unused]] constexpr std::string_view EnumList(Type) { \
        return #__VA_ARGS__;                                     \
    }                                                            \
    static_assert(true)

namespace quellmor {

template <class T>
concept Record = requires {
    T::FieldList;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumList(T{});
};

namespace detail {

struct ListEntry {
    std::string_view name;
    int value = 0;
};

constexpr std::size_t CountEntries(std::string_view list) {
    return list.empty() ? 0 : std::ranges::count(list, ',') + 1;
}

/// Splits "a, b = 5, c" the way the compiler numbers an enumeration.
template <std::size_t Count>
constexpr std::array<ListEntry, Count> SplitEntries(std::string_view list) {
    std::array<ListEntry, Count> entries;
    std::size_t at = 0;
    int next = 0;
    for (ListEntry& entry : entries) {
        while (list[at] == ' ') ++at;
        const std::size_t start = at;
        while (at < list.size() && list[at] != ',' && list[at] != ' ' && list[at] != '=') ++at;
        entry.name = list.substr(start, at - start);

        int sign = 1;
        for (; at < list.size() && list[at] != ','; ++at) {
            if (list[at] == '=') next = 0;
            if (list[at] == '-') sign = -1;
            if (list[at] >= '0' && list[at] <= '9') next = next * 10 + sign * (list[at] - '0');
        }
        entry.value = next++;
        ++at;
    }
    return entries;
}

template <Record T>
inline constexpr auto FieldEntries = SplitEntries<CountEntries(T::FieldList)>(T::FieldList);

template <NamedEnum E>
inline constexpr auto EnumEntries = SplitEntries<CountEntries(EnumList(E{}))>(EnumList(E{}));

}  // namespace detail

/// Calls visit(name, field) for each field that the record lists.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    record.VisitFields([&](auto&... fields) {
        [[maybe_unused]] std::size_t index = 0;
        (visit(detail::FieldEntries<std::remove_const_t<T>>[index++].name, fields), ...);
    });
}

/// The value's name, or an empty text for a number that has none.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (const auto& entry : detail::EnumEntries<E>) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumNamed(std::string_view name) {
    for (const auto& entry : detail::EnumEntries<E>) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr auto ValuesOf() {
    std::array<E, detail::EnumEntries<E>.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(detail::EnumEntries<E>[i].value);
    return values;
}

}  // namespace quellmor
