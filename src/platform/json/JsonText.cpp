#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "platform/base/Utf8.h"
#include "platform/json/Json.h"

namespace quellmor {
namespace {

template <class Number>
void AppendShortest(std::string& out, Number number) {
    if constexpr (std::floating_point<Number>) {
        constexpr Number Largest = std::numeric_limits<Number>::max();
        number = std::isnan(number) ? 0 : std::clamp(number, -Largest, Largest);
    }
    char digits[32];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const char32_t character = Utf8::Take(text);
        if (character == '"' || character == '\\') out += '\\';
        if (character == '\n') {
            out += "\\n";
        } else if (character < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            Utf8::Append(out, character);
        }
    }
    out += '"';
}

void JsonText::AppendNumber(std::string& out, std::int64_t number) {
    AppendShortest(out, number);
}

void JsonText::AppendNumber(std::string& out, float number) {
    AppendShortest(out, number);
}

void JsonText::AppendNumber(std::string& out, double number) {
    AppendShortest(out, number);
}

std::string Json::Text() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Json::AppendTo(std::string& out) const {
    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        JsonText::AppendNumber(out, AsInteger());
    } else if (IsNumber()) {
        JsonText::AppendNumber(out, AsNumber());
    } else if (IsString()) {
        JsonText::AppendString(out, AsString());
    } else if (IsArray()) {
        out += '[';
        for (const Json& element : AsArray()) {
            if (out.back() != '[') out += ',';
            element.AppendTo(out);
        }
        out += ']';
    } else {
        out += '{';
        for (const auto& [name, value] : AsObject()) {
            if (out.back() != '{') out += ',';
            JsonText::AppendString(out, name);
            out += ':';
            value.AppendTo(out);
        }
        out += '}';
    }
}

}  // namespace quellmor
