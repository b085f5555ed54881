#pragma once

#include "platform/ui/Canvas.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// A hint that unfolds, stays for a while and folds away.
class Tooltip final : public Component {
public:
    Handle<Canvas> canvas;
    /// Its own: whatever else plays on it is dropped.
    Handle<GameAnimator> animator;
    /// In real seconds.
    float activeTime = 3;

    /// One that shows already only gets its time anew.
    void Show();
    void Hide();

    void OnDisable() override { Hide(); }

private:
    Routine HideLater();
};

}  // namespace quellmor
