#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"

namespace quellmor {

struct GameState;

/// Shows whether the hero uses its skills by itself: the icon is bright and turns while it does, and dims and
/// stops where it stands while it does not.
class AutoPlayView final : public Component {
public:
    Handle<Image> icon;
    /// Seconds of one turn, after which the angle starts again from 0.
    float rotationSpeed = 12;

    void AutoPlayValueChanged(bool isOn);

    void OnEnable() override;

private:
    /// Stops with the object.
    Routine Rotate();

    bool _on = false;
    RoutineId _rotationRoutine = RoutineId::None;
};

/// The AUTO switch of the skill bar, which keeps the player's setting and saves it.
class AutoUseSwitch final : public Component {
public:
    Handle<Toggle> toggle;
    Handle<AutoPlayView> view;
    /// Opens the automation settings. Hidden until a window for them is bound to it.
    Handle<Button> settingsButton;

    void OnCreate() override;

private:
    void OnGameLoaded();
    void ValueChanged(bool isOn);
};

}  // namespace quellmor
