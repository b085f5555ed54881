#pragma once

#include "core/text/Localization.h"
#include "core/util/Singleton.h"

namespace quellmor {

/// The scene's way to the table of texts. Whoever changes the table's language raises onLanguageChanged, and every
/// text on the screen follows.
class LManager final : public Singleton<LManager> {
public:
    explicit LManager(Localization& texts) : localization(texts) {}

    Localization& localization;
    Event<Language> onLanguageChanged;

    std::string GetLocalized(std::string_view key) const { return localization.GetLocalized(key); }

    void OnCreate() override { onLanguageChanged.RaiseIsolated(localization.language); }
};

}  // namespace quellmor
