#pragma once

#include <cstdint>

#include "platform/ui/text/Label.h"

namespace quellmor {

/// The running time of a fight, in minutes and seconds of the wall clock: the game's speed-up leaves it alone.
/// After an hour the minutes start again at 00.
class TimerComponent final : public Component {
public:
    Handle<Label> timeView;

    void StartTimer();
    void Reset() { _started = false; }

    void OnUpdate(float deltaTime) override;

private:
    void Show() const;

    std::int64_t _startTime = 0;
    bool _started = false;
};

}  // namespace quellmor
