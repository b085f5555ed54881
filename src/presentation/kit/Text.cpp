#include "presentation/kit/Text.h"

#include "platform/ui/text/Label.h"

namespace quellmor {

Text Text::Literal(std::string markup) {
    Text text;
    text._markup = std::move(markup);
    return text;
}

void Text::ApplyTo(Object& label) const {
    label.Require<Label>().SetText(_markup);
}

}  // namespace quellmor
