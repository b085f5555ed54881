#pragma once

#include "platform/ui/layout/Widget.h"

namespace quellmor {

/// Holds the body of a text in the world at an offset from the text's own position, and further in where the side
/// of the stage would cut it.
class NoticeLane final : public Component {
public:
    /// In design units.
    explicit NoticeLane(Vec2 offset) : _offset(offset) {}

    void OnLateUpdate(float deltaTime) override;

private:
    Vec2 _offset;
};

}  // namespace quellmor
