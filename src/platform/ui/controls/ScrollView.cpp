/*
 * Scrolls by moving the content's anchored position, which is itself the offset. A drag moves the
 * content at once and adds up its distance; OnUpdate turns that sum into a velocity, then after
 * the release coasts on it and pulls back any overshoot.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/engine/Engine.h"

namespace quellmor {
namespace {

// Rates are per second.
constexpr float Friction = 3;
constexpr float FrictionBeyondEnd = 40;
constexpr float SpringBack = 14;
constexpr float VelocityTracking = 25;
constexpr float SlowestCoast = 6;
/// Below this speed a player can aim at a row.
constexpr float FastestTappable = 100;
/// The overshoot at which a drag moves the content half as far as the pointer.
constexpr float Stiffness = 24;
constexpr float WheelStep = 64;
/// Nothing scrolls out at the sides, so badges, glows and a thumb may reach past them.
constexpr float SideRoom = 8;

}  // namespace

void ScrollView::OnCreate() {
    _widget = Owner().Require<Widget>();
    _widget->pointer = PointerMode::Block;
}

bool ScrollView::Enter(ViewState& view) const {
    view.clip = view.clip.Intersection(view.matrix.Bounds(_widget->LocalRect().Shrunk({-SideRoom, 0})));
    view.insideScrollView = true;
    return true;
}

// An excess of half a unit or less counts as none: content 300.4 high in a room of 300 gives 0,
// and drags are refused.
float ScrollView::Range() const {
    const float range = Content().Size().y - Owner().Require<Widget>().InnerRect().Size().y;
    return range > 0.5f ? range : 0;
}

void ScrollView::ScrollTo(float offset) {
    _velocity = 0;
    MoveBy(std::clamp(offset, 0.0f, Range()) - Offset());
}

void ScrollView::MoveBy(float distance) {
    Content().SetAnchoredPosition(Content().AnchoredPosition() + Vec2{0, distance});
}

void ScrollView::Reveal(const Widget& widget) {
    const Rect at = (Owner().WorldMatrix().Inverse() * widget.Owner().WorldMatrix()).Bounds(widget.LocalRect());
    const Rect view = _widget->InnerRect();
    // With a view from 0 to 100, a widget from -30 to 10 scrolls by 30. One from -150 to -10 is
    // too tall, so the second bound wins and scrolls by 110, which lines up the tops.
    ScrollTo(Offset() + std::min(std::max(0.0f, view.min.y - at.min.y), view.max.y - at.max.y));
}

// Any coasting stops here, but only a fast one swallows the press.
bool ScrollView::OnCatch() {
    return std::abs(std::exchange(_velocity, 0)) > FastestTappable;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The signs agree when the pointer pulls further out. At 24 beyond the end, a delta of 10 then
    // moves the content 5.
    const bool outward = Overshoot() * event.delta.y > 0;
    MoveBy(outward ? event.delta.y * Stiffness / (Stiffness + std::abs(Overshoot())) : event.delta.y);
    _draggedThisFrame += event.delta.y;
}

bool ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * WheelStep);
    return Range() > 0;
}

void ScrollView::OnUpdate(float) {
    const float elapsed = GetEngine().time.realDelta;
    if (elapsed <= 0) return;
    // The share of a gap to close in this frame; being exponential, it adds up to the same over a
    // second at any frame rate.
    const auto approach = [=](float rate) { return 1 - std::exp(-rate * elapsed); };

    // A pointer held still leaves zero here, so the velocity fades and a late release does not
    // flick.
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragging) {
        _velocity = Lerp(_velocity, dragged / elapsed, approach(VelocityTracking));
        return;
    }

    _velocity -= _velocity * approach(Overshoot() == 0 ? Friction : FrictionBeyondEnd);
    if (std::abs(_velocity) < SlowestCoast) _velocity = 0;
    if (_velocity != 0) MoveBy(_velocity * elapsed);
    if (const float overshoot = Overshoot(); overshoot != 0) {
        // The last half unit closes at once, as the exponential approach alone would never arrive.
        MoveBy(-overshoot * (std::abs(overshoot) < 0.5f ? 1 : approach(SpringBack)));
    }
}

}  // namespace quellmor
