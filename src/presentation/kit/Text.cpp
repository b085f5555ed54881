/*
 * Keeps either fixed markup or a table key with its arguments, and writes it to a label. The
 * presence of a key decides which, not whether a string is empty.
 */
#include "presentation/kit/Text.h"

#include "presentation/text/LocalizedText.h"

namespace quellmor {

Text Text::Literal(std::string markup) {
    Text text;
    text._markup = std::move(markup);
    return text;
}

Text Text::Key(std::string key, TextArguments arguments) {
    Text text;
    text._key = std::move(key);
    text._arguments = std::move(arguments);
    return text;
}

void Text::ApplyTo(Object& label) const {
    if (_key) {
        // Adds a component on every call, so a keyed text is meant to be applied once to a label.
        label.Add<LocalizedText>(*_key, _arguments);
    } else {
        label.Require<Label>().SetText(_markup);
    }
}

}  // namespace quellmor
