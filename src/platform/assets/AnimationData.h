#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/Curve.h"

// The form of content/animations/*.json.
namespace quellmor {

/// X, Y and Rotation are added to the target's own; the others multiply it.
QUELLMOR_ENUM(PoseProperty, X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity);

/// Parameter values by name. A bool is 0 or 1.
using ParameterValues = std::map<std::string, float, std::less<>>;

struct AnimationTrack {
    /// The name of an object below the animator, or empty for the animator's own.
    std::string target;
    PoseProperty property{};
    Ease ease = Ease::InOut;
    Curve keys;
    QUELLMOR_FIELDS(target, property, ease, keys)
};

struct ClipEvent {
    float time = 0;
    std::string name;
    QUELLMOR_FIELDS(time, name)
};

/// Taken when all that it asks for holds.
struct AnimationTransition {
    std::string to;
    ParameterValues when;
    std::string trigger;
    /// Waits for the end of a clip that does not loop.
    bool atEnd = false;
    /// Seconds over which the old pose blends into the new.
    float fade = 0;
    QUELLMOR_FIELDS(to, when, trigger, atEnd, fade)
};

/// A state and the clip that it plays.
struct AnimationState {
    std::string name;
    float duration = 0;
    bool loop = false;
    /// The parameter that sets the pace, if any.
    std::string speed;
    /// Parameters written on entering.
    ParameterValues set;
    std::vector<AnimationTrack> tracks;
    std::vector<ClipEvent> events;
    std::vector<AnimationTransition> transitions;
    QUELLMOR_FIELDS(name, duration, loop, speed, set, tracks, events, transitions)
};

/// One state machine, which starts in its first state. The poses of all layers add up.
struct AnimationLayer {
    std::vector<AnimationState> states;
    /// Tried before the current state's own. Only a trigger can restart the state that is playing.
    std::vector<AnimationTransition> fromAnyState;
    QUELLMOR_FIELDS(states, fromAnyState)

    const AnimationState* Find(std::string_view name) const;
};

struct AnimationData {
    ParameterValues parameters;
    std::vector<std::string> triggers;
    std::vector<AnimationLayer> layers;
    QUELLMOR_FIELDS(parameters, triggers, layers)

    /// Throws a JsonError for the first thing that could not be played.
    void Check() const;
};

}  // namespace quellmor
