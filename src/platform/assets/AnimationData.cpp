/*
 * Checks animation data after it has been read, so that a name or time that leads nowhere is
 * refused before anything plays. AnimationData::Check walks the layers, their states and their
 * any-state transitions. The helpers test names against the parameters and triggers of the whole
 * data, but against the states of one layer. The first failed Expect ends the walk.
 */
#include "platform/assets/AnimationData.h"

#include <algorithm>

#include "platform/json/Checks.h"

namespace quellmor {
namespace {

void CheckParameters(const AnimationData& data, const ParameterValues& values) {
    for (const auto& [name, value] : values) Expect(data.parameters.contains(name), "unknown parameter " + name);
}

void CheckTransition(const AnimationData& data, const AnimationLayer& layer,
                     const AnimationTransition& transition) {
    // Only states of the same layer count, since each layer is a machine of its own.
    Expect(layer.Find(transition.to), "unknown state " + transition.to);
    Expect(transition.trigger.empty() || std::ranges::count(data.triggers, transition.trigger) > 0,
           "unknown trigger " + transition.trigger);
    CheckParameters(data, transition.when);
}

void CheckState(const AnimationData& data, const AnimationLayer& layer, const AnimationState& state) {
    // A length of 0 passes for a clip that plays once, but not for a loop.
    Expect(state.loop ? state.duration > 0 : state.duration >= 0, "the duration is too short");
    Expect(state.speed.empty() || data.parameters.contains(state.speed), "unknown parameter " + state.speed);
    CheckParameters(data, state.set);
    CheckEach("tracks", state.tracks, [](const AnimationTrack& track) {
        Expect(IsWellFormed(track.keys), "keys must be [time, value] pairs in rising time");
    });
    CheckEach("events", state.events, [&](const ClipEvent& event) {
        // Both ends count: in a clip of 2 seconds an event at 2 passes and one at 2.1 does not.
        Expect(event.time >= 0 && event.time <= state.duration, "the event lies outside the clip");
    });
    CheckEach("transitions", state.transitions, [&](const auto& each) { CheckTransition(data, layer, each); });
}

}  // namespace

// Null when no state has the name. Otherwise it points into `states`, so changing that vector can
// leave it dangling.
const AnimationState* AnimationLayer::Find(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &AnimationState::name);
    return state == states.end() ? nullptr : &*state;
}

void AnimationData::Check() const {
    CheckEach("layers", layers, [this](const AnimationLayer& layer) {
        Expect(!layer.states.empty(), "a layer needs a state");
        CheckEach("states", layer.states, [&](const auto& each) { CheckState(*this, layer, each); });
        CheckEach("fromAnyState", layer.fromAnyState,
                  [&](const auto& each) { CheckTransition(*this, layer, each); });
    });
}

}  // namespace quellmor
