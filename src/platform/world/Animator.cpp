/*
 * Runs each layer of an animation as its own state machine and adds the layers' poses up on the
 * target objects. An update lets every layer take at most one transition, advances its clock while
 * collecting the clip events it passes, writes the poses and only then raises the events. Layers
 * share the parameters, the pending triggers and the target list, so what an earlier layer changes
 * is seen by the later ones in the same update. A layer's poses have the same indexes as the
 * target list.
 */
#include "platform/world/Animator.h"

#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/world/AnimationEventRelay.h"

namespace quellmor {
namespace {

// Scale factors multiply, so a Scale track and a ScaleX track on one target work together: 2 and
// 0.5 turn a scale of (1, 1) into (1, 2). The other properties are replaced by the last track that
// writes them.
void Write(Pose& pose, PoseProperty property, float value) {
    switch (property) {
        case PoseProperty::X: pose.offset.x = value; break;
        case PoseProperty::Y: pose.offset.y = value; break;
        case PoseProperty::Rotation: pose.rotation = value; break;
        case PoseProperty::Scale: pose.scale = pose.scale * value; break;
        case PoseProperty::ScaleX: pose.scale.x *= value; break;
        case PoseProperty::ScaleY: pose.scale.y *= value; break;
        case PoseProperty::Opacity: pose.opacity = value; break;
    }
}

Pose Blended(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.offset, to.offset, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t),
            Lerp(from.opacity, to.opacity, t)};
}

// Offsets and rotations add up while scales and opacities multiply: two layers at opacity 0.5 show
// the target at 0.25.
Pose Combined(const Pose& a, const Pose& b) {
    return {a.offset + b.offset, a.rotation + b.rotation, a.scale * b.scale, a.opacity * b.opacity};
}

}  // namespace

// Loads on first use and copies the default parameters then, so parameters can be set before the
// first enabling.
const AnimationData& Animator::Data() {
    if (!_data) {
        _data = &GetEngine().services.assets.GetAnimation(_name);
        _parameters = _data->parameters;
    }
    return *_data;
}

float& Animator::Parameter(std::string_view name) {
    // Calling Data() first also fills _parameters, which is why the lookup below finds every name
    // that passes this check.
    if (!Data().parameters.contains(name))
        throw std::logic_error(fmt::format("{} has no parameter {}", _name, name));
    return _parameters.find(name)->second;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (std::ranges::count(Data().triggers, trigger) == 0) {
        throw std::logic_error(fmt::format("{} has no trigger {}", _name, trigger));
    }
    // A trigger set twice before a transition takes it counts once.
    if (std::ranges::count(_triggers, trigger) == 0) _triggers.emplace_back(trigger);
}

std::size_t Animator::TargetIndex(const std::string& name) {
    const auto known = std::ranges::find_if(_targets, [&](const auto& target) { return target.first == name; });
    if (known != _targets.end()) return known - _targets.begin();

    Object* target = name.empty() ? &Owner() : Owner().Find(name);
    if (!target) Log::Error("[Animator] {} moves \"{}\", which is not there", _name, name);
    // A missing target is stored too, so it is logged once and its tracks still have a valid
    // index. Entries are never removed, which keeps the indexes held in trackTargets valid.
    _targets.emplace_back(name, target);
    return _targets.size() - 1;
}

void Animator::OnEnable() {
    _layers.assign(Data().layers.size(), {});
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        _layers[i].data = &Data().layers[i];
        // Every layer needs at least one state. The fade of 0 shows the first pose at once.
        Enter(_layers[i], _layers[i].data->states.front(), 0);
    }
    ApplyPoses();
}

void Animator::OnDisable() {
    // Reset here and not on enabling, so values set while the animator is disabled are still there
    // when it starts.
    _parameters = Data().parameters;
    _triggers.clear();
}

void Animator::OnUpdate(float deltaTime) {
    std::vector<const ClipEvent*> due;
    for (Layer& layer : _layers) {
        Transit(layer);
        Advance(layer, deltaTime * speed, due);
    }
    ApplyPoses();

    // Last, because a receiver may restart or switch off this very animator.
    for (const ClipEvent* event : due) {
        Owner().ForEach<ClipEventReceiver>([&](ClipEventReceiver& receiver) { receiver.CustomEvent(event->name); });
    }
}

void Animator::Enter(Layer& layer, const AnimationState& state, float fade) {
    layer.state = &state;
    layer.time = layer.fadeTime = 0;
    layer.heard = -1;
    layer.fadeLength = fade;
    // Takes the poses as last sampled, blend included, so a transition that interrupts a fade goes
    // on from what is on screen.
    layer.fadingFrom = layer.poses;
    layer.trackTargets.clear();
    for (const AnimationTrack& track : state.tracks) layer.trackTargets.push_back(TargetIndex(track.target));
    for (const auto& [name, value] : state.set) Parameter(name) = value;
}

bool Animator::TryTake(Layer& layer, const AnimationTransition& transition) {
    // Compares the time heard, not a prediction, so the state's final events have been collected
    // before the layer leaves it.
    if (transition.atEnd && layer.heard < layer.state->duration) return false;
    for (const auto& [name, value] : transition.when) {
        if (_parameters.find(name)->second != value) return false;
    }
    // Checked last because erasing consumes the trigger; a transition that fails its other
    // conditions must leave it for another one.
    if (!transition.trigger.empty() && std::erase(_triggers, transition.trigger) == 0) return false;
    Enter(layer, *layer.data->Find(transition.to), transition.fade);
    return true;
}

void Animator::Transit(Layer& layer) {
    for (const AnimationTransition& transition : layer.data->fromAnyState) {
        // Without this, a transition with no trigger would restart its own target state on every
        // update while its conditions hold. One with a trigger may restart the state.
        const bool wouldRepeat = transition.trigger.empty() && transition.to == layer.state->name;
        if (!wouldRepeat && TryTake(layer, transition)) return;
    }
    for (const AnimationTransition& transition : layer.state->transitions) {
        if (TryTake(layer, transition)) return;
    }
}

void Animator::Advance(Layer& layer, float deltaTime, std::vector<const ClipEvent*>& due) {
    const AnimationState& state = *layer.state;
    const auto hearUpTo = [&](float time) {
        for (const ClipEvent& event : state.events) {
            if (event.time > layer.heard && event.time <= time) due.push_back(&event);
        }
        layer.heard = time;
    };

    // The fade follows the animator's speed but not the state's, and a negative state speed holds
    // the clock still.
    layer.fadeTime += deltaTime;
    layer.time += std::max(0.0f, deltaTime * (state.speed.empty() ? 1 : Parameter(state.speed)));
    if (state.loop && layer.time >= state.duration) {
        // The end of the old pass is heard before the clock wraps. With a duration of 1, a step of
        // 0.3 from 0.9 raises events after 0.9 up to 1, then those from 0 to about 0.2.
        hearUpTo(state.duration);
        layer.time = std::fmod(layer.time, state.duration);
        layer.heard = -1;
    }
    layer.time = std::min(layer.time, state.duration);
    hearUpTo(layer.time);
}

void Animator::Sample(Layer& layer) const {
    layer.poses.assign(_targets.size(), {});
    for (std::size_t i = 0; i < layer.trackTargets.size(); ++i) {
        const AnimationTrack& track = layer.state->tracks[i];
        Write(layer.poses[layer.trackTargets[i]], track.property, Evaluate(track.keys, layer.time, track.ease));
    }
    // Also keeps a fade length of 0 away from the division below. At 0.05 into a fade of 0.2, the
    // new state has a weight of a quarter.
    if (layer.fadeTime >= layer.fadeLength) return;
    // States entered since may have added targets, which fade in from a default pose.
    layer.fadingFrom.resize(_targets.size());
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        layer.poses[i] = Blended(layer.fadingFrom[i], layer.poses[i], layer.fadeTime / layer.fadeLength);
    }
}

void Animator::ApplyPoses() {
    for (Layer& layer : _layers) Sample(layer);
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Object* target = _targets[i].second.Get();
        if (!target) continue;
        // Rebuilt from the default each time, so a target that no current state moves returns to
        // it, and a pose set elsewhere is overwritten.
        target->pose = {};
        for (const Layer& layer : _layers) target->pose = Combined(target->pose, layer.poses[i]);
    }
}

}  // namespace quellmor
