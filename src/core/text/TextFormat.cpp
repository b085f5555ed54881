/*
 * Replaces numbered placeholders in a pattern with formatted arguments. FormatText finds each
 * placeholder and hands its inside to Fill, which splits off format and width, lets the argument
 * print itself and pads the result. For a number with a format, ParseLayout turns the format into
 * a NumberLayout and LayOut prints by it.
 */
#include "core/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Utf8.h"

namespace quellmor {
namespace {

struct NumberLayout {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// The whole text must be a number from -128 to 127, the range of int8_t; empty text, a space or a
// leftover letter throws.
int ParseInt(std::string_view digits) {
    std::int8_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc{} || end != digits.end())
        throw std::invalid_argument(fmt::format("\"{}\" is not a number of a placeholder", digits));
    return number;
}

/// Cuts the text at the first separator and returns what followed it.
std::string_view SplitOff(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

NumberLayout ParseLayout(std::string_view format) {
    if (format.find_first_not_of("0#,.") == format.npos) {
        // Cuts the decimals off first, so that the counts on format below cover the whole part
        // alone: "#,##0.0#" gives one whole digit, one to two decimals and grouping.
        const std::string_view decimals = SplitOff(format, '.');
        return {static_cast<int>(std::ranges::count(format, '0')),
                static_cast<int>(std::ranges::count(decimals, '0')), static_cast<int>(decimals.size()),
                format.find(',') != format.npos};
    }
    // An empty format counts as a picture above, so front() has a character here. "D3" gives three
    // digits, a bare "F" two decimals.
    const auto precisionOr = [&](int usual) { return format.size() > 1 ? ParseInt(format.substr(1)) : usual; };
    switch (format.front()) {
        case 'D': return {.wholeDigits = precisionOr(1)};
        case 'F':
        case 'N': return {1, precisionOr(2), precisionOr(2), format.front() == 'N'};
        default: throw std::invalid_argument(fmt::format("Unknown number format \"{}\"", format));
    }
}

std::string LayOut(long double number, const NumberLayout& layout) {
    const std::string printed = fmt::format("{:.{}f}", std::abs(number), layout.maxDecimals);
    std::string_view whole = printed;
    std::string_view decimals = SplitOff(whole, '.');
    while (std::ssize(decimals) > layout.minDecimals && decimals.ends_with('0')) decimals.remove_suffix(1);

    std::string text = fmt::format("{:0>{}}", whole, layout.wholeDigits);
    // Works from the right, so that a new comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (auto at = std::ssize(text) - 3; layout.grouped && at > 0; at -= 3) text.insert(at, ",");
    return fmt::format("{}{}{}{}", number < 0 ? "-" : "", text, decimals.empty() ? "" : ".", decimals);
}

std::string Fill(std::string_view placeholder, const TextArguments& arguments) {
    // The format comes off first because it may hold commas of its own: "0,-8:#,##0" gives index
    // 0, width -8 and format "#,##0".
    const std::string_view format = SplitOff(placeholder, ':');
    const std::string_view alignment = SplitOff(placeholder, ',');
    const int index = ParseInt(placeholder);
    if (index < 0 || index >= std::ssize(arguments))
        throw std::invalid_argument(fmt::format("The placeholder {{{}}} has no argument", index));

    const std::string text = arguments[index].Text(format);
    if (alignment.empty()) return text;
    const int width = ParseInt(alignment);
    // Width counts characters, not bytes, and longer text is not cut. With width 4, "ab" gets two
    // spaces in front; with -4, two behind.
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(width) - std::ssize(Utf8::Decode(text)), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string TextArgument::Text(std::string_view format) const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        return format.empty() ? std::to_string(*whole) : LayOut(*whole, ParseLayout(format));
    }
    const double number = std::get<double>(_value);
    // Seven digits hide the noise of a float widened to double: 0.1f prints as 0.1.
    return format.empty() ? fmt::format("{:.7G}", number) : LayOut(number, ParseLayout(format));
}

std::string FormatText(std::string_view pattern, const TextArguments& arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += pattern[at++];
        } else if (rest.starts_with('{') || rest.starts_with('}')) {
            const std::size_t close = rest.find('}');
            if (close == 0 || close == rest.npos)
                throw std::invalid_argument(fmt::format("Unmatched brace in \"{}\"", pattern));
            text += Fill(rest.substr(1, close - 1), arguments);
            // Lands on the closing brace, which the loop then passes. Filled-in text is not
            // scanned again, so braces in an argument stay as they are.
            at += close;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace quellmor
