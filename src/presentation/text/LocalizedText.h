#pragma once

#include <string>

#include "core/text/TextFormat.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// Keeps the label on its object filled with a key's text in the current language. Disabling it hides the label.
/// The arguments become part of the markup, so pass what a player wrote through RichText::Escape.
class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string key = {}, TextArguments arguments = {})
        : localizedKey(std::move(key)), args(std::move(arguments)) {}

    /// Written directly, these show at the next rendering.
    std::string localizedKey;
    TextArguments args;

    void SetLocalizedKey(std::string key);
    void SetArgs(TextArguments arguments);
    /// A text that still lacks its key or its arguments stays as it is. A key that the table lacks throws.
    void UpdateText();

    Label& TmpText() const { return Owner().Require<Label>(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quellmor
