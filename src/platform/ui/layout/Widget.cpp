/*
 * Keeps a tree of widgets laid out with as little work as it can. A change marks its widget and
 * those above it dirty and drops their cached measurements, and the topmost one queues itself in
 * the scene. When the scene settles, each queued root is measured at the design width and resized;
 * ArrangeFlow then calls Arrange on the children, and so on down. Resize ends the descent at a
 * widget that is neither dirty nor of a new size.
 */
#include "platform/ui/layout/Widget.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Viewport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/Flows.h"

namespace quellmor {
namespace {

/// How far a badge or a glow may stick out of a widget that is scrolled out of view.
constexpr float Overhang = 32;
constexpr std::size_t MeasurementsKept = 4;

// One per scene. It holds handles because a root may be gone by the time the scene settles, and
// listening keeps the callback from being added twice.
struct LayoutQueue : Tracked {
    std::vector<Handle<Widget>> roots;
    bool listening = false;
};

}  // namespace

Object* FindWidget(Object& root, std::string_view id) {
    if (const auto* widget = root.Get<Widget>(); widget && widget->id == id) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (Object* found = FindWidget(root.Child(i), id)) return found;
    }
    return nullptr;
}

std::string Widget::Path() const {
    const Widget* above = Owner().Parent() ? Owner().Parent()->GetInParents<Widget>() : nullptr;
    const std::string prefix = above ? above->Path() : "";
    // An empty id adds no step and no slash: "bag", "" and "equip" give "bag/equip".
    return prefix.empty() || id.empty() ? prefix + id : prefix + "/" + id;
}

void Widget::SetSize(Vec2 size) {
    _size = size;
    _placement.width = size.x;
    _placement.height = size.y;
    Invalidate();
}

Placement& Widget::EditPlacement() {
    // The mark is set before the caller writes, which works because layout comes later. A write
    // through a reference kept past that layout goes unnoticed.
    Invalidate();
    return _placement;
}

void Widget::SetContent(WidgetContent& content) {
    _content = content;
    Invalidate();
}

bool Widget::Collapsed() const {
    const Canvas* canvas = Owner().Get<Canvas>();
    return canvas && !canvas->Enabled();
}

void Widget::CanvasChanged() {
    // The parent has to be told separately, because Invalidate stops at a collapsed widget and
    // would not reach it.
    TellParent();
    Invalidate();
}

// Looks at the direct parent only, so a plain object in between makes the widget below it a layout
// root of its own.
Widget* Widget::ParentWidget() const {
    return Owner().Parent() ? Owner().Parent()->Get<Widget>() : nullptr;
}

void Widget::TellParent() const {
    if (Widget* parent = ParentWidget()) parent->OnChildrenChanged();
}

void Widget::OnEnable() {
    TellParent();
    OnChildrenChanged();
}

void Widget::OnDisable() {
    TellParent();
}

void Widget::OnChildrenChanged() {
    _childrenStale = true;
    Invalidate();
}

// Climbs on even through ancestors that are already dirty, since dirty does not mean queued: a
// widget starts out dirty.
void Widget::Invalidate() {
    _dirty = true;
    _measured.clear();
    if (!Running() || Collapsed()) return;
    if (Widget* parent = ParentWidget()) {
        parent->Invalidate();
    } else {
        Enqueue();
    }
}

void Widget::Enqueue() {
    if (std::exchange(_queued, true)) return;
    auto& queue = GetScene().Local<LayoutQueue>();
    queue.roots.emplace_back(this);
    if (std::exchange(queue.listening, true)) return;
    GetScene().onSettle.Add(queue, [&queue] {
        // The list is taken out first and each flag is cleared before its layout, so that a change
        // made during layout can queue the root again.
        for (const Handle<Widget>& root : std::exchange(queue.roots, {})) {
            if (!root) continue;
            root->_queued = false;
            if (root->Running()) root->LayOutNow();
        }
    });
}

void Widget::LayOutNow() {
    if (Widget* parent = ParentWidget()) return parent->LayOutNow();
    Resize(Measure(Viewport::DesignSize.x));
}

const std::vector<Widget*>& Widget::Children() {
    // A widget that is not running is not told of every change to its children.
    if (std::exchange(_childrenStale, false) || !Running()) {
        _children.clear();
        for (const Object* object : Owner().ActiveChildren()) {
            Widget* child = object->Get<Widget>();
            if (child && child->Enabled() && !child->Collapsed()) _children.push_back(child);
        }
    }
    return _children;
}

Vec2 Widget::Measure(float maxWidth) {
    if (_placement.width && _placement.height) return {*_placement.width, *_placement.height};
    // A fixed width replaces the offer before the lookup, so different offers share one cached
    // result.
    maxWidth = _placement.width.value_or(maxWidth);
    const auto known = std::ranges::find(_measured, maxWidth, &std::pair<float, Vec2>::first);
    if (known != _measured.end()) return known->second;

    const Vec2 padding = _layout.padding.Total();
    const float innerWidth = std::max(0.0f, maxWidth - padding.x);
    const Vec2 children = MeasureFlow(_layout, Children(), innerWidth);
    const Vec2 content = _content ? _content->Measure(innerWidth) : Vec2{};
    const Vec2 size{_placement.width.value_or(std::max(children.x, content.x) + padding.x),
                    _placement.height.value_or(std::max(children.y, content.y) + padding.y)};

    if (_measured.size() == MeasurementsKept) _measured.clear();
    _measured.emplace_back(maxWidth, size);
    return size;
}

void Widget::Arrange(const Rect& rect) {
    // Must be read before the slot changes. With the slot at 100 and the object at 110, a new slot
    // at 130 puts the object at 140.
    const Vec2 shift = AnchoredPosition();
    _slot = rect.Centre() + _placement.offset;
    SetAnchoredPosition(shift);
    Resize(rect.Size());
}

void Widget::Resize(Vec2 size) {
    // The exchange stands first so that the flag is cleared even when the size has changed too.
    if (!std::exchange(_dirty, false) && size == _size) return;
    _size = size;
    ArrangeFlow(_layout, Children(), LocalRect());
}

bool Widget::Enter(ViewState& view) const {
    if (!view.insideScrollView) return true;
    return !view.matrix.Bounds(LocalRect().Shrunk(-Overhang)).Intersection(view.clip).Empty();
}

}  // namespace quellmor
