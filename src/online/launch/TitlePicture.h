#pragma once

#include "platform/ui/Node.h"

namespace quellmor {

/// The screen behind the launch: the logo over the meadow, where a knight faces three monsters. It hides the
/// main scene and keeps the pointer from it.
ui::Node TitlePicture();

}  // namespace quellmor
