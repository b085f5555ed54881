#pragma once

#include "core/state/RewardState.h"
#include "core/time/TimerSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// One booster slot of the main screen: what it sells, what was claimed, and its look. Its value is the seconds
/// left, which the BoosterController keeps in step with the end time while the booster runs.
class BoosterComponent final : public Entity<float> {
public:
    explicit BoosterComponent(BoosterDefinition definition) : definition(std::move(definition)) {}

    const BoosterDefinition definition;
    Handle<Image> background;
    Handle<Image> icon;
    Handle<Label> time;
    BoosterState state = BoosterState::Default(definition.type);
    /// The controller's own listener of the value, which it replaces each time it starts the countdown.
    ListenerId countdown = ListenerId::None;

    /// From the wall clock, so that it never runs ahead of the booster's effect.
    float SecondsLeft(std::int64_t now) const;
};

}  // namespace quellmor
