/*
 * Joins the player's saved setting for automatic skills to a switch and a turning icon. Loading
 * and tapping both end in AutoPlayValueChanged, which keeps the state; loading only reads the
 * setting, while a tap also writes and saves it.
 */
#include "battle/hud/AutoPlayView.h"

#include <cmath>

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "platform/engine/Time.h"

namespace quellmor {
namespace {

constexpr float DimmedOpacity = 0.5f;

}  // namespace

void AutoPlayView::AutoPlayValueChanged(bool isOn) {
    _on = isOn;
    icon->color.a = isOn ? 1 : DimmedOpacity;
    // Stopped first, or the same value arriving twice would leave two routines turning the icon.
    StopRoutine(_rotationRoutine);
    if (isOn && Running()) _rotationRoutine = StartRoutine(Rotate());
}

void AutoPlayView::OnEnable() {
    if (_on) _rotationRoutine = StartRoutine(Rotate());
}

// One whole turn a second; the angle starts again from 0 every rotationSpeed seconds, counted in fixed steps from
// the moment it was switched on.
Routine AutoPlayView::Rotate() {
    for (float elapsed = 0;; elapsed += Time::FixedDelta) {
        // With a rotationSpeed of 12, 3.25 seconds give -1170 degrees: three turns and a quarter.
        icon->Owner().rotation = -std::fmod(elapsed, rotationSpeed) * 360;
        co_await FixedStep;
    }
}

void AutoUseSwitch::OnCreate() {
    toggle->onValueChanged.Add(*this, &AutoUseSwitch::ValueChanged);
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &AutoUseSwitch::OnGameLoaded);
}

void AutoUseSwitch::OnGameLoaded() {
    const bool isOn = OfflineGameService::Instance(*this).gameState.settings.autoUseSkills;
    // With notice, loading would run ValueChanged and save what was just read.
    toggle->SetOnWithoutNotice(isOn);
    view->AutoPlayValueChanged(isOn);
}

void AutoUseSwitch::ValueChanged(bool isOn) {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    rules.gameState.settings.autoUseSkills = isOn;
    rules.SaveGameState();
    view->AutoPlayValueChanged(isOn);
}

}  // namespace quellmor
