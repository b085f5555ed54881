/*
 * Toggles between two options on each tap, showing one set and hiding the other.
 */
#include "presentation/views/ClothSwitchView.h"

namespace quellmor {

void ClothSwitchView::OnCreate() {
    button->onClick.Add(*this, [this] {
        // Read first, because Switch overwrites the flag that both calls depend on.
        const bool wasA = optionA.enabled;
        Switch(optionA, !wasA);
        Switch(optionB, wasA);
    });
}

void ClothSwitchView::Switch(SwitchOption& option, bool enabled) {
    if (!enabled) icon->SetPicture(option.sprite);
    option.enabled = enabled;
    SetShown(option.canvasList, enabled);
    SetShown(option.objectList, enabled);
}

}  // namespace quellmor
