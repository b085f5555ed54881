#pragma once

#include <string>
#include <vector>

#include "platform/assets/AnimationData.h"
#include "platform/engine/Object.h"

namespace quellmor {

/// Plays a state machine of content/animations on game time: it poses the objects that the tracks name and
/// hands clip events to the ClipEventReceivers on its own object. Each enabling starts it from its first
/// states; disabling keeps the pose and returns the parameters to their defaults.
class Animator final : public Component {
public:
    explicit Animator(std::string animation) : _name(std::move(animation)) {}

    /// Multiplies the pace of every state.
    float speed = 1;

    /// A name that the animation does not declare throws.
    void SetFloat(std::string_view parameter, float value) { Parameter(parameter) = value; }
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    bool GetBool(std::string_view parameter) { return Parameter(parameter) != 0; }
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view trigger);

    const std::string& StateName(std::size_t layer = 0) const { return _layers.at(layer).state->name; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

private:
    struct Layer {
        const AnimationLayer* data = nullptr;
        const AnimationState* state = nullptr;
        /// For each track of the state, its place in _targets.
        std::vector<std::size_t> trackTargets;
        float time = 0;
        /// Events up to this time have been raised; below zero on entering.
        float heard = -1;
        float fadeLength = 0;
        float fadeTime = 0;
        std::vector<Pose> poses;
        std::vector<Pose> fadingFrom;
    };

    const AnimationData& Data();
    float& Parameter(std::string_view name);
    std::size_t TargetIndex(const std::string& name);

    void Enter(Layer& layer, const AnimationState& state, float fade);
    bool TryTake(Layer& layer, const AnimationTransition& transition);
    void Transit(Layer& layer);
    void Advance(Layer& layer, float deltaTime, std::vector<const ClipEvent*>& due);
    void Sample(Layer& layer) const;
    void ApplyPoses();

    std::string _name;
    const AnimationData* _data = nullptr;
    ParameterValues _parameters;
    std::vector<std::string> _triggers;
    std::vector<Layer> _layers;
    std::vector<std::pair<std::string, Handle<Object>>> _targets;
};

}  // namespace quellmor
