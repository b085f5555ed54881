/*
 * Turns a list of steps into one tween sequence and plays it whenever the script's object is
 * enabled. The steps are all asked for their tweens up front, so whatever depends on the context's
 * values is looked up inside a callback, when the step's turn comes. Waiting steps give out a
 * completion that is bound to the tween they built last. A value written by one step can be
 * matched by a later one, which may start sub-scripts on the same context.
 */
#include "battle/stage/SequenceComponent.h"

#include <stdexcept>

#include "core/text/Blank.h"
#include "presentation/tween/SimpleAnimations.h"

namespace quellmor {

bool SequenceComponentContext::TryGetValue(const std::string& key, std::string& value) const {
    const auto found = _contextParams.find(key);
    if (found == _contextParams.end()) return false;
    value = found->second;
    return true;
}

// A duplicate key leaves the stored value untouched and throws, so changing a value means removing
// its key first.
void SequenceComponentContext::Add(const std::string& key, std::string value) {
    if (!_contextParams.emplace(key, std::move(value)).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
}

AnimationPtr SequenceComponentStep::CreateStepAction(SequenceComponentContext&) {
    return GameAnimation::Empty();
}

void SequenceComponent::OnEnable() {
    // A context set beforehand is kept, as is the one from an earlier enabling, together with its
    // values.
    if (!context) context = Owner().Add<SequenceComponentContext>();
    const SequencePtr sequence = GameAnimation::Sequence();
    for (const Handle<SequenceComponentStep>& step : steps) sequence->Append(step->CreateStepAction(*context));
    Play(sequence);
}

void CompletableAnimation::Play(float) {
    if (_status != StepStatus::None) return;
    if (onStart) onStart();
    // onStart may complete the step at once, as the matching-param step does when its key is
    // missing. Setting Started without this check would overwrite Completed, and the sequence
    // would go on waiting.
    if (_status == StepStatus::None) _status = StepStatus::Started;
}

AnimationPtr CompletableStep::Completable(std::function<void()> start) {
    _completableAnimation = std::make_shared<CompletableAnimation>();
    _completableAnimation->onStart = std::move(start);
    return _completableAnimation;
}

// The weak pointer remembers which tween the completion belongs to. If the step has been built
// again, the member holds a newer tween and the comparison fails; after the first completion the
// member is empty, so a second call stops there as well.
Completion CompletableStep::Completer() {
    return TiedTo(*this, [this, built = std::weak_ptr(_completableAnimation)] {
        const auto animation = built.lock();
        if (!animation || animation != _completableAnimation) return;
        _completableAnimation->Complete();
        _completableAnimation.reset();
    });
}

AnimationPtr ExecuteActionStep::CreateStepAction(SequenceComponentContext&) {
    return ActionAnimation::Create(TiedTo(*this, [this] { action(); }));
}

AnimationPtr EnableSequenceStep::CreateStepAction(SequenceComponentContext&) {
    return ActionAnimation::Create(TiedTo(*this, [this] { sequenceComponent->Owner().SetActive(enable); }));
}

AnimationPtr CompletableActionStep::CreateStepAction(SequenceComponentContext&) {
    return Completable(TiedTo(*this, [this] { action(Completer()); }));
}

AnimationPtr CompletableActionMatchingParamStep::CreateStepAction(SequenceComponentContext& context) {
    const Handle<SequenceComponentContext> shared = context;
    return Completable(TiedTo(*this, [this, shared] {
        std::string value;
        const bool present = shared && shared->TryGetValue(contextParam, value);
        if (!present || Utils::IsEmpty(value)) return Completer()();
        action(Completer());
    }));
}

AnimationPtr ParallelExecutionStep::CreateStepAction(SequenceComponentContext& context) {
    const ParallelPtr group = GameAnimation::Parallel();
    for (const Handle<SequenceComponentStep>& step : steps) group->Append(step->CreateStepAction(context));
    return group;
}

AnimationPtr EventToParamStep::CreateStepAction(SequenceComponentContext& context) {
    const Handle<SequenceComponentContext> shared = context;
    Handler handler = TiedTo(*this, [this, shared] {
        // The key is stored as its own value, so a criterion for it has to expect the key's text.
        // The check lets the event fire repeatedly, since Add throws on a duplicate.
        if (shared && !shared->ContainsKey(contextParam)) shared->Add(contextParam, contextParam);
    });
    return ActionAnimation::Create(TiedTo(*this, [this, handler] {
        // Kept so that OnDestroy can hand back the same handler; it stays empty if this step was
        // never reached.
        _eventHandler = handler;
        listeningEvent(handler);
    }));
}

void EventToParamStep::OnDestroy() {
    if (_eventHandler && onDestroy) onDestroy(_eventHandler);
}

AnimationPtr ConditionSequenceExecutor::CreateStepAction(SequenceComponentContext& context) {
    const Handle<SequenceComponentContext> shared = context;
    return ActionAnimation::Create(TiedTo(*this, [this, shared] {
        const ConditionSequenceExecutorMode mode = matchMode;
        for (const ConditionSequenceExecutorCriteria& criteria : criterias) {
            std::string value;
            if (!shared->TryGetValue(criteria.contextParam, value) || value != criteria.expectedValue) continue;
            // Set before activation, because an enabled script without a context adds one of its
            // own.
            criteria.sequenceComponent->context = shared;
            criteria.sequenceComponent->Owner().SetActive(true);
            // In Single mode the order of the criteria is their priority: the first match wins.
            if (mode == ConditionSequenceExecutorMode::Single) return;
        }
    }));
}

}  // namespace quellmor
