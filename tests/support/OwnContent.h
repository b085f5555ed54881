#pragma once

#include "core/content/GameContent.h"
#include "platform/base/Files.h"

namespace quellmor {

/// The game's own content, read once for all the tests of a program.
inline const GameContent& OwnContent() {
    static const GameContent content = LoadContent(ContentFolder());
    return content;
}

}  // namespace quellmor
