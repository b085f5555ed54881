/*
 * Looks up the key's pattern through LManager, formats it with the arguments and writes it to the
 * label. The setters, enabling and a language change all lead to UpdateText.
 */
#include "presentation/text/LocalizedText.h"

#include "presentation/text/LManager.h"

namespace quellmor {

void LocalizedText::SetLocalizedKey(std::string key) {
    localizedKey = std::move(key);
    UpdateText();
}

void LocalizedText::SetArgs(TextArguments arguments) {
    args = std::move(arguments);
    UpdateText();
}

void LocalizedText::UpdateText() {
    if (localizedKey.empty()) return;
    // Outside the try, so a key missing from the table throws to the caller.
    const std::string pattern = LManager::Instance(*this).GetLocalized(localizedKey);
    try {
        TmpText().SetText(FormatText(pattern, args));
    } catch (const std::exception& error) {
        // A screen wakes before its controller hands it arguments; only too few of them are a mistake.
        if (!args.empty()) Log::Error("[LocalizedText] {}: {}", localizedKey, error.what());
    }
}

void LocalizedText::OnEnable() {
    TmpText().SetEnabled(true);
    LManager::Instance(*this).onLanguageChanged.Add(
        *this, [this] { Log::Catching("LocalizedText", [this] { UpdateText(); }); });
    // Catches up with a language change made while it was disabled and not listening.
    UpdateText();
}

void LocalizedText::OnDisable() {
    if (auto* manager = GetScene().Find<LManager>()) manager->onLanguageChanged.Remove(*this);
    TmpText().SetEnabled(false);
}

}  // namespace quellmor
