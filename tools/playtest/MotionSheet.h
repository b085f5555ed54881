#pragma once

#include "platform/engine/Object.h"

namespace quellmor {

/// The style sheet's second page, where a tap tries each floating text, counter and hint on the game's own content
/// and rules. Returns the page, which starts inactive; its button "back" is the caller's to bind.
Object& BuildMotionSheet(Object& root);

}  // namespace quellmor
