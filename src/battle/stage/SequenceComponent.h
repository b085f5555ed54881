#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// The named values that the steps of one script share, such as which side won.
class SequenceComponentContext final : public Component {
public:
    bool TryGetValue(const std::string& key, std::string& value) const;
    bool ContainsKey(const std::string& key) const { return _contextParams.contains(key); }
    /// A key that is already there is refused.
    void Add(const std::string& key, std::string value);
    void Remove(const std::string& key) { _contextParams.erase(key); }

private:
    std::map<std::string, std::string> _contextParams;
};

/// One step of a script. It builds its tween when the script is enabled; the tween decides when the next step
/// begins.
class SequenceComponentStep : public Component {
public:
    virtual AnimationPtr CreateStepAction(SequenceComponentContext& context);
};

/// A stage script: each time its object is enabled it plays its steps one after another, with a shared context.
class SequenceComponent final : public GameAnimator {
public:
    std::vector<Handle<SequenceComponentStep>> steps;
    Handle<SequenceComponentContext> context;

    void OnEnable() override;
};

/// A step that waits for something outside the script. It completes once, at the first call.
class CompletableAnimation final : public GameAnimation {
public:
    enum class StepStatus { None, Started, Completed };

    Action onStart;

    void Play(float) override;
    bool Completed() const override { return _status == StepStatus::Completed; }
    void Complete() override { _status = StepStatus::Completed; }

private:
    StepStatus _status = StepStatus::None;
};

/// What a scene operation that finishes later is given: call it when done.
using Completion = std::function<void()>;
/// An operation of the scene that a step hands a completion to.
using CompletableAction = std::function<void(Completion)>;

/// The base of the steps that wait on a completion: a second or late completion does nothing.
class CompletableStep : public SequenceComponentStep {
protected:
    AnimationPtr Completable(std::function<void()> start);
    /// A completion for the step as it is built now.
    Completion Completer();

    std::shared_ptr<CompletableAnimation> _completableAnimation;
};

/// Raises an action of the scene.
class ExecuteActionStep final : public SequenceComponentStep {
public:
    std::function<void()> action;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

/// Turns a sub-script on, which plays it afresh with its own context, or off, which pauses it.
class EnableSequenceStep final : public SequenceComponentStep {
public:
    bool enable = true;
    Handle<SequenceComponent> sequenceComponent;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

/// Hands a completion to an operation of the scene and waits for it.
class CompletableActionStep : public CompletableStep {
public:
    CompletableAction action;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

/// The same, but only when the context holds a value for the key; otherwise it goes straight on.
class CompletableActionMatchingParamStep final : public CompletableActionStep {
public:
    std::string contextParam;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

/// Plays its steps side by side, until all are done.
class ParallelExecutionStep final : public SequenceComponentStep {
public:
    std::vector<Handle<SequenceComponentStep>> steps;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

/// Arms a handler that writes the key into the context when a watched event fires.
class EventToParamStep final : public SequenceComponentStep {
public:
    using Handler = std::function<void()>;

    std::string contextParam;
    std::function<void(Handler)> listeningEvent;
    std::function<void(Handler)> onDestroy;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
    void OnDestroy() override;

private:
    Handler _eventHandler;
};

QUELLMOR_ENUM(ConditionSequenceExecutorMode, Single, Multiple);

struct ConditionSequenceExecutorCriteria {
    std::string contextParam;
    std::string expectedValue;
    Handle<SequenceComponent> sequenceComponent;
};

/// Starts the sub-scripts whose criteria the context meets, with this script's context.
class ConditionSequenceExecutor final : public SequenceComponentStep {
public:
    ConditionSequenceExecutorMode matchMode = ConditionSequenceExecutorMode::Single;
    std::vector<ConditionSequenceExecutorCriteria> criterias;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

}  // namespace quellmor
