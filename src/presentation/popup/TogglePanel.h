#pragma once

#include "presentation/popup/PopupController.h"

namespace quellmor {

/// A window that one button both opens and closes, with an overlay behind it while it shows.
class TogglePanel : public PopupController {
public:
    Handle<Object> overlay;

    void Toggle() {
        if (canvas->Enabled()) return Close();
        Open();
        overlay->SetActive(true);
    }

    void Closed() override { overlay->SetActive(false); }
    void OnDisable() override {
        if (canvas && canvas->Enabled()) Close();
    }
};

}  // namespace quellmor
