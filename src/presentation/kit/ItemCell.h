#pragma once

#include "presentation/kit/Basics.h"

namespace quellmor {

/// The parts of the one item cell that every screen uses.
class ItemCell final : public Component {
public:
    Handle<Image> frame;
    Handle<Image> icon;
    /// The level or the count.
    Handle<Label> figure;
    Handle<Object> equippedMark;
    Handle<Object> selectedRing;
    Handle<Object> starTab;

    void ShowStars(int count) const;
};

namespace ui {

/// Starts empty. Wrap it in Pressable where it can be tapped.
Node ItemCell(float size = Theme::CellSize);

}  // namespace ui
}  // namespace quellmor
