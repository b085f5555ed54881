#pragma once

#include "platform/ui/text/Label.h"

namespace quellmor {

/// The hero's power: its main stats and, weighted, its chances, in one number to compare progress by.
class CharacterPower final : public Component {
public:
    Handle<Label> powerValue;

    void UpdateView();

    void OnEnable() override { UpdateView(); }
};

}  // namespace quellmor
