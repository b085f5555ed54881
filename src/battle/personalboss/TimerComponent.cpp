/*
 * Writes the wall-clock time since the last start into a label, at the start and on each update
 * until a reset, which leaves the last text standing.
 */
#include "battle/personalboss/TimerComponent.h"

#include "core/time/TimeText.h"

namespace quellmor {

void TimerComponent::StartTimer() {
    _startTime = Now();
    _started = true;
    Show();
}

void TimerComponent::OnUpdate(float) {
    if (_started) Show();
}

void TimerComponent::Show() const {
    if (timeView) timeView->SetText(Utils::FormatTime(Now() - _startTime, "mm:ss"));
}

}  // namespace quellmor
