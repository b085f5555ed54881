#pragma once

#include <optional>
#include <string>

#include "core/text/TextFormat.h"
#include "platform/engine/Object.h"

namespace quellmor {

/// What a label of the kit says.
class Text {
public:
    /// Nothing yet: a controller writes it.
    Text() = default;
    /// Markup that is the same in every language.
    static Text Literal(std::string markup);
    /// A text of the table, which follows the language. The label gets a LocalizedText, through which a
    /// controller can give it its arguments, or its key, later.
    static Text Key(std::string key, TextArguments arguments = {});

    void ApplyTo(Object& label) const;

private:
    std::string _markup;
    std::optional<std::string> _key;
    TextArguments _arguments;
};

}  // namespace quellmor
