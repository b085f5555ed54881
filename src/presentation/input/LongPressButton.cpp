/*
 * Starts a routine on press that waits for the configured threshold and then clicks the button at
 * the configured interval, until a release or disabling stops it.
 */
#include "presentation/input/LongPressButton.h"

#include "core/rules/OfflineGameService.h"
#include "platform/ui/controls/Control.h"

namespace quellmor {

void LongPressButton::OnPointerDown(const PointerEvent&) {
    // Without this, a second press would leave two repeats running.
    StopAllRoutines();
    StartRoutine(Repeat());
}

Routine LongPressButton::Repeat() {
    const GameConfiguration& configuration = OfflineGameService::Instance(*this).gameConfiguration;
    co_await RealSeconds(configuration.longPressButtonTimeThreshold);
    while (true) {
        Owner().Require<Button>().Click();
        co_await RealSeconds(configuration.longPressButtonSpeed);
    }
}

}  // namespace quellmor
