#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/Canvas.h"
#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

class StatList;
class UserInfoController;

/// The banner that greets a new level: the level, what one level of the class adds, and a countdown after which
/// it closes by itself. A tap closes it sooner.
class LevelUpController final : public Component {
public:
    Handle<UserInfoController> userInfoController;
    Handle<Canvas> canvas;
    /// Its int "state" is 0 while the banner shows and 1 while it closes; the closing clip ends with "Disabled".
    Handle<Animator> animator;
    Handle<AnimationEventRelay> animationEvents;
    Handle<StatList> statList;
    Handle<Label> levelView;
    /// Its one argument is the seconds left.
    Handle<LocalizedText> continueView;

    void StartListenLevelUpEvent();
    void StartListenLevelUpEvent(std::function<void()> action);
    void OnLevelUpEvent() { PlayLevelUp({}); }
    void PlayLevelUp(std::function<void()> onComplete);
    void PlayDisableAnimation();
    void Enable(bool enable);
    void UpdateView();
    void OnAnimationEvent(std::string_view eventName);

    bool Showing() const { return canvas->Enabled(); }

    void OnCreate() override;

private:
    Routine CountDown();

    std::function<void()> _onComplete;
    RoutineId _autoCloseTimer = RoutineId::None;
};

}  // namespace quellmor
