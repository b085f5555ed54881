#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/world/Sprite.h"

namespace quellmor {

/// The icon of one buff or debuff over a fighter, with the clock that tells when the effect is over. Its times are
/// filled in as it is shown, before the clock starts.
class EffectInfoComponent final : public Component {
public:
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    Handle<Sprite> icon;
    Event<EffectInfoComponent&> onEnable;
    /// At the first frame end at or after the end time.
    Event<> onExpired;

    void OnEnable() override;
    void OnDisable() override { StopRoutine(_clock); }
    void OnDestroy() override { onEnable.Clear(); }

private:
    Routine RunClock();

    RoutineId _clock = RoutineId::None;
};

}  // namespace quellmor
