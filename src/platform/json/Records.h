#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Reflect.h"
#include "platform/json/Json.h"

// Reads and writes plain records: structs with QUELLMOR_FIELDS whose fields are numbers, texts, enumerations,
// colours, Json values, other records, and vectors, optionals and text-keyed maps of those.
// Include this in source files only, so that each record's code is generated once.
namespace quellmor {

enum class JsonStyle {
    /// Saves and messages. Enumerations are numbers, unknown fields are ignored and missing ones become zero.
    Wire,
    /// Hand-written content. Enumerations are names, unknown fields are faults and missing ones stay as they are.
    Content,
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
void Zero(T& value) {
    if constexpr (Record<T>) {
        ForEachField(value, [](std::string_view, auto& field) { Zero(field); });
    } else {
        value = T{};
    }
}

template <std::integral T>
T ReadInteger(const Json& json) {
    const std::int64_t number = json.AsInteger();
    if (!std::in_range<T>(number)) throw JsonError("the number is out of range");
    return static_cast<T>(number);
}

template <std::floating_point T>
T ReadFloat(const Json& json) {
    const auto number = static_cast<T>(json.AsNumber());
    if (!std::isfinite(number)) throw JsonError("the number is out of range");
    return number;
}

template <NamedEnum E>
E ReadEnum(const Json& json, JsonStyle style) {
    const std::optional<E> value =
        style == JsonStyle::Content ? EnumNamed<E>(json.AsString()) : static_cast<E>(ReadInteger<int>(json));
    if (!value || NameOf(*value).empty()) throw JsonError("unknown value " + json.Text());
    return *value;
}

inline Color ReadColor(const Json& json) {
    const std::optional<Color> color = Color::Parse(json.AsString());
    if (!color) throw JsonError("expected a colour such as \"#FFCF4A\"");
    return *color;
}

template <Record T>
void RefuseUnknownFields(const Json& json) {
    for (const auto& [name, member] : json.AsObject()) {
        if (std::ranges::count(FieldEntries<T>, name, &ListEntry::name) == 0)
            throw JsonError("unknown field").Under(name);
        if (json.Find(name) != &member) throw JsonError("the field is given twice").Under(name);
    }
}

}  // namespace detail

template <class T>
void ReadJson(const Json& json, T& value, JsonStyle style);

/// Reads a member or an element, and adds its name or index to the path of any fault.
template <class T, class Step>
void ReadJsonUnder(const Step& step, const Json& json, T& value, JsonStyle style) {
    try {
        ReadJson(json, value, style);
    } catch (const JsonError& error) {
        if constexpr (std::integral<Step>) {
            throw error.Under(std::to_string(step));
        } else {
            throw error.Under(step);
        }
    }
}

/// Throws a JsonError with the path of the first fault; the value may then be half read.
template <class T>
void ReadJson(const Json& json, T& value, JsonStyle style) {
    if (json.IsNull() && style == JsonStyle::Wire) return detail::Zero(value);

    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        value = detail::ReadInteger<T>(json);
    } else if constexpr (std::floating_point<T>) {
        value = detail::ReadFloat<T>(json);
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::same_as<T, Color>) {
        value = detail::ReadColor(json);
    } else if constexpr (NamedEnum<T>) {
        value = detail::ReadEnum<T>(json, style);
    } else if constexpr (detail::IsA<T, std::optional>) {
        ReadJson(json, value.emplace(), style);
    } else if constexpr (detail::IsA<T, std::vector>) {
        const Json::Array& elements = json.AsArray();
        value = T(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) ReadJsonUnder(i, elements[i], value[i], style);
    } else if constexpr (detail::IsA<T, std::map>) {
        value.clear();
        for (const auto& [name, member] : json.AsObject()) ReadJsonUnder(name, member, value[name], style);
    } else {
        static_assert(Record<T>, "List the type's fields with QUELLMOR_FIELDS");
        if (!json.IsObject()) throw JsonError("expected an object");
        if (style == JsonStyle::Content) detail::RefuseUnknownFields<T>(json);
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (style == JsonStyle::Wire || json.Find(name)) ReadJsonUnder(name, json[name], field, style);
        });
    }
}

template <class T>
T FromJson(const Json& json, JsonStyle style = JsonStyle::Wire) {
    // On the wire a missing record reads as zeros, but a whole document that says "null" is no record.
    if (Record<T> && !json.IsObject()) throw JsonError("expected an object");
    T value{};
    ReadJson(json, value, style);
    return value;
}

template <class T>
T FromJsonText(std::string_view text, JsonStyle style = JsonStyle::Wire) {
    return FromJson<T>(Json::Parse(text), style);
}

/// Writes in the Wire style. A field that is an empty optional is left out.
template <class T>
void AppendJson(std::string& out, const T& value) {
    [[maybe_unused]] const auto appendMember = [&out]<class Member>(std::string_view name, const Member& member) {
        if constexpr (detail::IsA<Member, std::optional>) {
            if (!member) return;
        }
        if (out.back() != '{') out += ',';
        JsonText::AppendString(out, name);
        out += ':';
        AppendJson(out, member);
    };

    if constexpr (std::same_as<T, Json>) {
        value.AppendTo(out);
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::integral<T> || NamedEnum<T>) {
        JsonText::AppendNumber(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        JsonText::AppendNumber(out, value);
    } else if constexpr (std::same_as<T, std::string>) {
        JsonText::AppendString(out, value);
    } else if constexpr (std::same_as<T, Color>) {
        JsonText::AppendString(out, value.Text());
    } else if constexpr (detail::IsA<T, std::optional>) {
        value ? AppendJson(out, *value) : Json().AppendTo(out);
    } else if constexpr (detail::IsA<T, std::vector>) {
        out += '[';
        for (const auto& element : value) {
            if (out.back() != '[') out += ',';
            AppendJson(out, element);
        }
        out += ']';
    } else if constexpr (detail::IsA<T, std::map>) {
        out += '{';
        for (const auto& [name, member] : value) appendMember(name, member);
        out += '}';
    } else {
        static_assert(Record<T>, "List the type's fields with QUELLMOR_FIELDS");
        out += '{';
        ForEachField(value, appendMember);
        out += '}';
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    std::string text;
    AppendJson(text, value);
    return text;
}

/// For putting a record into a message.
template <class T>
Json ToJson(const T& value) {
    return Json::Parse(ToJsonText(value));
}

}  // namespace quellmor
