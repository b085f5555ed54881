#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quellmor {

/// A text or a number that fills a placeholder.
class TextArgument {
public:
    TextArgument(std::string text) : _value(std::move(text)) {}
    TextArgument(std::string_view text) : _value(std::string(text)) {}
    TextArgument(const char* text) : _value(std::string(text)) {}
    TextArgument(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
    TextArgument(std::floating_point auto number) : _value(static_cast<double>(number)) {}

    /// With no format a fraction prints up to seven significant digits. A number also takes "D3" (digits),
    /// "F1" (decimals), "N0" (decimals, thousands grouped) or a picture such as "00" and "0.##".
    std::string Text(std::string_view format = {}) const;

    bool operator==(const TextArgument&) const = default;

private:
    std::variant<std::string, std::int64_t, double> _value;
};

using TextArguments = std::vector<TextArgument>;

/// Fills the placeholders {index[,width][:format]}; "{{" and "}}" stand for braces. Throws for a malformed
/// pattern and for a placeholder that has no argument.
std::string FormatText(std::string_view pattern, const TextArguments& arguments);

}  // namespace quellmor
