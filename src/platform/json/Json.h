#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quellmor {

/// A text that is not JSON, or a value that is not what its reader expects.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string fault, std::string path = {});

    /// The same fault, as seen from the object or array that holds the value under `step`.
    JsonError Under(std::string_view step) const;

    const std::string& Fault() const { return _fault; }
    /// Where the fault is, such as "/items/3/id"; empty for the whole document.
    const std::string& Path() const { return _path; }

private:
    std::string _fault;
    std::string _path;
};

/// Any JSON value, for messages whose shape is not a fixed record. Members keep their order, whole
/// numbers stay exact in 64 bits, and asking a value for a kind that it is not throws a JsonError.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr std::size_t MaxDepth = 64;

    Json() = default;
    Json(std::same_as<bool> auto value) : _value(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T value) : _value(static_cast<std::int64_t>(value)) {}
    /// Takes the number that the float prints as, so that 0.1f stays 0.1.
    Json(float value);
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(Array value) : _value(std::move(value)) {}
    Json(Object value) : _value(std::move(value)) {}

    /// Refuses malformed text, invalid UTF-8 and nesting deeper than MaxDepth.
    static Json Parse(std::string_view text);
    /// The value on one line.
    std::string Text() const;
    void AppendTo(std::string& out) const;

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsInteger() const { return Is<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<double>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Array>(); }
    bool IsObject() const { return Is<Object>(); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Array& AsArray();
    Object& AsObject();

    /// The member of that name; none when it is missing or this is not an object.
    const Json* Find(std::string_view key) const;
    /// The member of that name, or null.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member. Null becomes an object first.
    void Set(std::string_view key, Json value);
    /// The value at a path such as "/items/3/id", or none.
    const Json* AtPointer(std::string_view pointer) const;

    bool operator==(const Json&) const = default;

private:
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& As(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

/// The writers always produce text that can be read back: broken UTF-8 is replaced, NaN becomes 0 and an
/// infinity the largest finite number.
namespace JsonText {
void AppendString(std::string& out, std::string_view text);
void AppendNumber(std::string& out, std::int64_t number);
void AppendNumber(std::string& out, float number);
void AppendNumber(std::string& out, double number);
}  // namespace JsonText

}  // namespace quellmor
