#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace quellmor {

/// What a label of the kit says.
class Text {
public:
    /// Nothing yet: a controller writes it.
    Text() = default;
    /// Markup that is the same in every language.
    static Text Literal(std::string markup);

    void ApplyTo(Object& label) const;

private:
    std::string _markup;
};

}  // namespace quellmor
