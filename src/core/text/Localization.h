#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/TextFormat.h"
#include "platform/base/Reflect.h"

namespace quellmor {

QUELLMOR_ENUM(Language, En, Ru);

struct LanguageStringEntry {
    Language lang{};
    std::string value;
    QUELLMOR_FIELDS(lang, value)
};

/// One text in each language. The title and the body of a news entry travel in this form too.
struct LocalizedItem {
    std::string key;
    std::vector<LanguageStringEntry> values;
    QUELLMOR_FIELDS(key, values)
};

/// The table of every text that the player sees, together with the language that lookups use.
struct Localization {
    Language language = Language::En;
    std::vector<LocalizedItem> entries;

    /// Throws for a key that the table lacks.
    std::string GetLocalized(std::string_view key) const;
    std::string GetLocalized(std::string_view key, const TextArguments& arguments) const;
    /// Empty when there is no translation; no other language stands in for it.
    std::string GetValue(const LocalizedItem& item) const;
};

}  // namespace quellmor
