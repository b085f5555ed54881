#include "core/content/Placeholders.h"

#include <fmt/core.h>

#include "core/text/TextFormat.h"
#include "core/util/Collections.h"

namespace quellmor {

// Letting the formatter fill in marks keeps the syntax of a placeholder in one place.
std::optional<std::set<int>> PlaceholdersOf(std::string_view pattern) {
    constexpr int MaxArguments = 16;
    static const TextArguments Marks =
        Utils::Map(MaxArguments, [](int index) { return TextArgument(fmt::format("\a{}\b", index)); });

    std::string filled;
    try {
        filled = FormatText(pattern, Marks);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }

    std::set<int> placeholders;
    for (int index = 0; index < MaxArguments; ++index) {
        if (filled.find(Marks[index].Text()) != filled.npos) placeholders.insert(index);
    }
    return placeholders;
}

}  // namespace quellmor
