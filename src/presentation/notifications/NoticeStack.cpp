/*
 * Lines notices up downward from the top, newest first, by easing each toward its place in every
 * late update. Push lists a notice and enables the component, and the update disables it once no
 * notice is left.
 */
#include "presentation/notifications/NoticeStack.h"

#include "platform/engine/Engine.h"
#include "platform/world/Animator.h"

namespace quellmor {
namespace {

/// How quickly the distance to a notice's place dies away, per second.
constexpr float Stiffness = 28;

}  // namespace

void NoticeStack::Push(Widget& notice) {
    // A pooled notice can return while it is still listed, and must not hold two places.
    std::erase(_notices, Handle(notice));
    _notices.emplace(_notices.begin(), notice);
    notice.SetAnchoredPosition({});
    notice.Owner().opacity = 1;
    SetEnabled(true);
}

void NoticeStack::OnLateUpdate(float) {
    std::erase_if(_notices, [](const Handle<Widget>& notice) { return !notice || !notice->Running(); });
    const Time& time = GetEngine().time;
    // The exponential makes the motion independent of the frame rate: at 1/60 s the pull is about
    // 0.37, and two such frames bring a notice as far as one of 1/30 s.
    const float pull = 1 - std::exp(-Stiffness * time.realDelta);

    float top = 0;
    int roomLeft = _room;
    for (const Handle<Widget>& notice : _notices) {
        Object& object = notice->Owner();
        notice->SetAnchoredPosition(Lerp(notice->AnchoredPosition(), Vec2{0, top}, pull));
        if (roomLeft-- <= 0) object.opacity = std::max(0.0f, object.opacity - pull);
        // At a time scale of 2 the clip runs at 0.5. A paused game, at scale 0, is left out
        // because of the division.
        if (time.scale > 0) object.Require<Animator>().speed = 1 / time.scale;
        top -= notice->Size().y + _gap;
    }
    SetEnabled(!_notices.empty());
}

}  // namespace quellmor
