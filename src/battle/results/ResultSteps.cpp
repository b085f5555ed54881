/*
 * Supplies the sequence steps that close a fight and the controller that shows its result banners.
 * Each step wraps its work in an animation for the sequence to play; the winner step leaves its
 * verdict in the shared context, while the others work directly on the fighters or the camera. A
 * banner is shown by enabling its canvas and activating its relay's object, and the relay's
 * "Completed" event hides both banners before the stored callback runs.
 */
#include "battle/results/ResultSteps.h"

#include <stdexcept>

#include "battle/fighters/BaseCharacter.h"
#include "core/rules/OfflineGameService.h"
#include "presentation/tween/SimpleAnimations.h"

namespace quellmor {

AnimationPtr WaitForWinnerStep::CreateStepAction(SequenceComponentContext& context) {
    auto step = std::make_shared<DefaultGameAnimation>();
    // Shared by both callbacks, which outlive this call. Once it is set, Decide is not run again
    // and the context keeps its winner.
    auto completed = std::make_shared<bool>(false);
    const Handle<SequenceComponentContext> shared = context;
    step->onPlay = TiedTo(*this, [this, completed, shared] {
        if (!*completed && shared) *completed = Decide(*shared);
    });
    step->onIsCompleted = [completed] { return *completed; };
    return step;
}

bool WaitForWinnerStep::Decide(SequenceComponentContext& context) const {
    std::size_t dead = 0;
    const TeamEntry* living = nullptr;
    for (const TeamEntry& entry : teamEntries) {
        const auto members = entry.teamContext->Members();
        // A side without members counts as fallen, since all_of holds for an empty list, and so
        // does a member whose handle is empty.
        const bool fallen = std::ranges::all_of(
            members, [](const Handle<BaseCharacter>& member) { return !member || member->IsDead(); });
        if (fallen) {
            ++dead;
        } else {
            living = &entry;
        }
    }
    if (dead == teamEntries.size() && !teamEntries.empty()) living = &teamEntries.back();
    // With two sides, none fallen gives 0 + 1 < 2 and the wait goes on; one fallen gives 1 + 1 and
    // decides. Without entries there is no winner, so the step keeps waiting.
    if (!living || dead + 1 < teamEntries.size()) return false;
    // The same script may fight again with the same context: the latest winner counts.
    context.Remove(living->contextParamName);
    context.Add(living->contextParamName, living->contextParamValue);
    return true;
}

AnimationPtr PlayWinAnimationStep::CreateStepAction(SequenceComponentContext&) {
    return Completable(TiedTo(*this, [this] {
        SetState(CharacterState::Dance);
        // The step ends when the routine calls the completer, not when this callback returns.
        StartRoutine(Dance(animationDuration, Completer()));
    }));
}

Routine PlayWinAnimationStep::Dance(float seconds, Completion done) {
    co_await RealSeconds(seconds);
    // Set before completion is reported, so that it cannot overwrite a state that the following
    // step gives the winners.
    SetState(CharacterState::Idle);
    done();
}

void PlayWinAnimationStep::SetState(CharacterState state) const {
    for (const Handle<BaseCharacter>& member : winnerContext->Members()) {
        if (member) member->SetState(state);
    }
}

AnimationPtr RetargetCamera::CreateStepAction(SequenceComponentContext&) {
    return ActionAnimation::Create(TiedTo(*this, [this] {
        // Gathered when the step plays, not when it is created, so fighters who joined in between
        // are included.
        std::vector<CameraTarget> targets;
        for (const Handle<TeamContext>& side : teamContexts) {
            // A wave that a continue kept may still list monsters whose bodies are gone.
            for (const Handle<BaseCharacter>& member : side->Members()) {
                if (member) targets.push_back({member->Owner(), 1, 1});
            }
        }
        cameraTargetGroup->targets = std::move(targets);
    }));
}

// The walker runs there, facing the point, and stands when it is there.
AnimationPtr RunToPoint::CreateStepAction(SequenceComponentContext&) {
    const std::vector<Handle<BaseCharacter>> members = teamContext->Members();
    // The side must hold exactly one entry when the step is created; an empty side throws too.
    if (members.size() != 1) throw std::invalid_argument("More than 1 member found");
    const Handle<BaseCharacter> walker = members.front();
    const Handle<Object> goal = point;
    // Filled by the first action and read by the lerp, so both closures hold the same point.
    auto start = std::make_shared<Vec2>();
    const auto place = [walker, goal, start](float t) {
        if (!walker || !goal || walker->IsDead()) return;
        // The goal is read afresh on each call, so at t = 1 the walker stands on it even if it has
        // moved.
        walker->Owner().SetWorldPosition(*start + (goal->WorldPosition() - *start) * t);
    };
    return GameAnimation::Sequence()
        ->Execute([walker, goal, start] {
            if (!walker || !goal || walker->IsDead()) return;
            *start = walker->Position();
            // Closer than 0.05 units the walker neither turns nor starts running, but the lerp
            // still takes its full duration.
            if ((goal->WorldPosition() - *start).Length() < 0.05f) return;
            walker->SetDirection(goal->WorldPosition());
            walker->SetState(CharacterState::Run);
        })
        ->Lerp(0, 1, place, duration)
        ->Execute([walker] {
            if (!walker || walker->IsDead()) return;
            walker->SetDirection(CharacterDirection::Right);
            walker->SetState(CharacterState::Idle);
        });
}

void StageResultController::EnableStageCleared(const Completion& onComplete) {
    _onComplete = onComplete;
    // The counter is expected to have moved on to the next stage already: at 8 the banner names 7.
    const int finished = OfflineGameService::Instance(*this).gameState.stage - 1;
    stageClearSettings.stageClearText->SetArgs({TextArgument(finished)});
    Show(*stageClearSettings.canvas, *stageClearSettings.animationEvents);
}

void StageResultController::EnableStageLost() {
    Show(*stageLostSettings.canvas, *stageLostSettings.animationEvents);
}

void StageResultController::DisableStageCleared() {
    Hide(*stageClearSettings.canvas, *stageClearSettings.animationEvents);
}

void StageResultController::DisableStageLost() {
    Hide(*stageLostSettings.canvas, *stageLostSettings.animationEvents);
}

void StageResultController::Show(Canvas& canvas, AnimationEventRelay& relay) {
    canvas.SetEnabled(true);
    // Removed first, so that showing a banner twice does not leave two listeners.
    relay.onEvent.Remove(*this);
    relay.onEvent.Add(*this, &StageResultController::OnAnimationEvent);
    // Activated after the listener is added, so that no event raised on activation is missed.
    relay.Owner().SetActive(true);
}

void StageResultController::Hide(Canvas& canvas, AnimationEventRelay& relay) {
    canvas.SetEnabled(false);
    relay.onEvent.Remove(*this);
    relay.Owner().SetActive(false);
}

void StageResultController::OnAnimationEvent(std::string_view eventName) {
    if (eventName != "Completed") return;
    DisableStageCleared();
    DisableStageLost();
    // The field is emptied before the call, so the callback may show another banner and store its
    // own completion. With none stored, nothing is called.
    if (const Completion done = std::exchange(_onComplete, {})) done();
}

}  // namespace quellmor
