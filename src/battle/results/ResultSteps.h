#pragma once

#include "battle/spawning/TeamContexts.h"
#include "platform/ui/Canvas.h"
#include "platform/world/AnimationEventRelay.h"
#include "platform/world/FollowCamera.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

struct TeamEntry {
    std::string contextParamName;
    std::string contextParamValue;
    Handle<TeamContext> teamContext;
};

/// Waits until one side alone has a living fighter, and writes that side into the context. When every side
/// falls in the same frame the last entry wins, which is why the hero's side comes first.
class WaitForWinnerStep final : public SequenceComponentStep {
public:
    std::vector<TeamEntry> teamEntries;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;

private:
    bool Decide(SequenceComponentContext& context) const;
};

/// The winners dance for a while of real time.
class PlayWinAnimationStep final : public CompletableStep {
public:
    float animationDuration = 2;
    Handle<TeamContext> winnerContext;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;

private:
    Routine Dance(float seconds, Completion done);
    void SetState(CharacterState state) const;
};

/// Keeps the fighters of the sides in the camera's view.
class RetargetCamera final : public SequenceComponentStep {
public:
    std::vector<Handle<TeamContext>> teamContexts;
    Handle<FollowCamera> cameraTargetGroup;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

/// Walks the one member of a side to a point.
class RunToPoint final : public SequenceComponentStep {
public:
    Handle<TeamContext> teamContext;
    Handle<Object> point;
    float duration = 0.5f;

    AnimationPtr CreateStepAction(SequenceComponentContext& context) override;
};

struct StageClearSettings {
    Handle<Canvas> canvas;
    Handle<AnimationEventRelay> animationEvents;
    Handle<LocalizedText> stageClearText;
};

struct StageLostSettings {
    Handle<Canvas> canvas;
    Handle<AnimationEventRelay> animationEvents;
};

/// The banners of a cleared and of a lost stage.
class StageResultController final : public Component {
public:
    StageClearSettings stageClearSettings;
    StageLostSettings stageLostSettings;

    void EnableStageCleared(const Completion& onComplete);
    void EnableStageLost();
    void DisableStageCleared();
    void DisableStageLost();
    void OnAnimationEvent(std::string_view eventName);

private:
    void Show(Canvas& canvas, AnimationEventRelay& relay);
    void Hide(Canvas& canvas, AnimationEventRelay& relay);

    Completion _onComplete;
};

}  // namespace quellmor
