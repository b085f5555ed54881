#include "arena/scenes/StartMatchAnimation.h"

#include <algorithm>

#include "arena/match/BattleRoomManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/text/Label.h"

namespace quellmor {
namespace {

constexpr float PopSeconds = 0.25f;
constexpr float Swell = 0.9f;

}  // namespace

void StartMatchAnimation::OnEnable() {
    StartRoutine(Play());
}

void StartMatchAnimation::Pop() {
    _sincePop = 0;
    OnUpdate(0);
}

Routine StartMatchAnimation::Play() {
    fight->SetActive(false);
    number->Owner().SetActive(true);
    for (int count = Count; count > 0; --count) {
        number->SetText(std::to_string(count));
        Pop();
        co_await RealSeconds(StepSeconds);
    }
    number->Owner().SetActive(false);
    fight->SetActive(true);
    Pop();
    co_await RealSeconds(StepSeconds);
    // This goes with the animation.
    roomManager->MatchStarted();
}

void StartMatchAnimation::OnUpdate(float) {
    _sincePop += GetEngine().time.realDelta;
    const float left = std::clamp(1 - _sincePop / PopSeconds, 0.0f, 1.0f);
    const float scale = 1 + Swell * left * left;
    face->pose.scale = {scale, scale};
    // Fades in quickly as it lands, so that it is hardly ever faint, and out in the last part of its step.
    const float fadeOut = std::clamp((StepSeconds - _sincePop) / 0.15f, 0.0f, 1.0f);
    face->pose.opacity = std::min(1 - left * 0.4f, fadeOut);
}

}  // namespace quellmor
