#pragma once

#include "platform/ui/input/InputHandlers.h"
#include "platform/ui/layout/Widget.h"

namespace quellmor {

/// Scrolls its first child up and down inside its widget, which has the Scroll flow, and clips it there.
/// It coasts after a flick and springs back from beyond the ends, in real time. Disabled, it only clips.
class ScrollView final : public Visual, public DragHandler {
public:
    Widget& Content() const { return Owner().Child(0).Require<Widget>(); }

    /// How far the content has moved up, and how far it can.
    float Offset() const { return Content().AnchoredPosition().y; }
    float Range() const;
    void ScrollTo(float offset);

    /// 1 at the top and 0 at the bottom.
    float VerticalNormalizedPosition() const { return Range() > 0 ? 1 - Offset() / Range() : 1; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo((1 - position) * Range()); }
    /// Scrolls as little as it takes to show a widget of the content.
    void Reveal(const Widget& widget);

    bool Enter(ViewState& view) const override;
    void OnCreate() override;
    void OnDisable() override { _dragging = false; }
    void OnUpdate(float deltaTime) override;

    bool OnCatch() override;
    bool AcceptsDrag(const PointerEvent&) override { return Range() > 0; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    bool OnWheel(float notches) override;

private:
    void MoveBy(float distance);
    float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, Range()); }

    Handle<Widget> _widget;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _dragging = false;
};

}  // namespace quellmor
