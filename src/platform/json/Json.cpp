/*
 * Gives checked access to a JSON value. The As methods return the content or throw a JsonError
 * that says what was expected, while Find, the index operator and AtPointer treat a missing member
 * as an ordinary result. Callers add the place of a fault with Under as the error passes outwards.
 */
#include "platform/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quellmor {

JsonError::JsonError(std::string fault, std::string path)
    : std::runtime_error(path.empty() ? fault : path + ": " + fault),
      _fault(std::move(fault)),
      _path(std::move(path)) {}

JsonError JsonError::Under(std::string_view step) const {
    // The path grows from the inside out: a fault under "2" and then under "items" is at /items/2.
    return JsonError(_fault, "/" + std::string(step) + _path);
}

// Goes through the number's text, so that a float written as 0.1 becomes the double 0.1 and not
// 0.10000000149. The value starts as 0.0 so that the variant already holds the double that is
// parsed into.
Json::Json(float value) : _value(0.0) {
    std::string text;
    JsonText::AppendNumber(text, value);
    std::from_chars(text.data(), text.data() + text.size(), std::get<double>(_value));
}

template <class T>
const T& Json::As(const char* expected) const {
    if (!Is<T>()) throw JsonError(std::string("expected ") + expected);
    return std::get<T>(_value);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    // Other writers print whole numbers as 5.0 or 1e3.
    const double* number = std::get_if<double>(&_value);
    // Beyond 2^53 a double can no longer tell neighbouring whole numbers apart. Fractions,
    // infinities and NaN fail this test too and end in the error below.
    if (number && *number == std::trunc(*number) && std::abs(*number) <= 0x1p53)
        return static_cast<std::int64_t>(*number);
    return As<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}

const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

Json::Array& Json::AsArray() {
    // The cast is sound because this object is not const; it lets both versions share one check.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // A shared null lets lookups be chained through members that do not exist.
    static const Json Null;
    const Json* member = Find(key);
    return member ? *member : Null;
}

void Json::Set(std::string_view key, Json value) {
    // A null turns into an object on its first member; other kinds throw in AsObject.
    if (IsNull()) _value = Object{};
    Object& members = AsObject();
    const auto member = std::ranges::find(members, key, &Object::value_type::first);
    if (member == members.end()) {
        members.emplace_back(key, std::move(value));
    } else {
        member->second = std::move(value);
    }
}

const Json* Json::AtPointer(std::string_view pointer) const {
    if (pointer.empty()) return this;
    if (pointer.front() != '/') return nullptr;
    // With no further slash the length is huge, and substr cuts it to what is left.
    const std::string_view step = pointer.substr(1, pointer.find('/', 1) - 1);

    const Json* next = Find(step);
    if (IsArray()) {
        // Starts out of range, so that an empty or overflowing step, which leaves it unchanged,
        // finds nothing.
        std::size_t index = AsArray().size();
        const bool whole = std::from_chars(step.begin(), step.end(), index).ptr == step.end();
        if (whole && index < AsArray().size()) next = &AsArray()[index];
    }
    return next ? next->AtPointer(pointer.substr(1 + step.size())) : nullptr;
}

}  // namespace quellmor
