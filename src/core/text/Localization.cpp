/*
 * Finds a text by key in the language in use and can fill its placeholders. An unknown key is an
 * error, while a missing translation gives empty text.
 */
#include "core/text/Localization.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/util/Collections.h"

namespace quellmor {

std::string Localization::GetLocalized(std::string_view key) const {
    const LocalizedItem* item = Utils::Find(entries, key, &LocalizedItem::key);
    if (!item) throw std::invalid_argument(fmt::format("Key {} not localized", key));
    return GetValue(*item);
}

std::string Localization::GetLocalized(std::string_view key, const TextArguments& arguments) const {
    // The translation is the pattern, so a stray brace in it throws here, though the overload
    // without arguments returns it unchanged.
    return FormatText(GetLocalized(key), arguments);
}

std::string Localization::GetValue(const LocalizedItem& item) const {
    const LanguageStringEntry* entry = Utils::Find(item.values, language, &LanguageStringEntry::lang);
    return entry ? entry->value : std::string();
}

}  // namespace quellmor
