#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "platform/world/ParticleEffect.h"

namespace quellmor {

/// The parts of one row in a list of stages.
class StageItem final : public Component {
public:
    Handle<Image> background;
    Handle<Label> text;
    Handle<Button> button;
    Handle<ParticleEffect> effect;
};

}  // namespace quellmor
