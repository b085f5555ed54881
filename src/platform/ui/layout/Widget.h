#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Visual.h"
#include "platform/ui/layout/Layout.h"

namespace quellmor {

/// A graphic, such as a text, that needs a certain room.
class WidgetContent : public Graphic {
public:
    virtual Vec2 Measure(float maxWidth) = 0;
};

/// What a widget does to the pointer. Overlay takes it as Block does, but also lets a press reach the collider
/// in the world beneath.
enum class PointerMode { Ignore, Block, Overlay };

/// The rectangle of a piece of interface, in design units, centred on its object.
///
/// Layout runs at the end of a frame in which something changed, and only along the paths to the changes.
/// It moves an object by as much as its slot has moved, so whatever a tween has added to the position stays.
class Widget final : public Visual {
public:
    explicit Widget(Layout layout = {}, Placement placement = {}) : _layout(layout), _placement(placement) {}

    /// This widget's step in the name by which scripts find it and those below it.
    std::string id;
    PointerMode pointer = PointerMode::Ignore;

    /// The ids from the top down, such as "bag/equip".
    std::string Path() const;

    Vec2 Size() const { return _size; }
    Rect LocalRect() const { return Rect::Around({}, _size); }
    Rect InnerRect() const { return LocalRect().Shrunk(_layout.padding); }
    /// Fixes the size, at once.
    void SetSize(Vec2 size);

    /// How far it stands from where the layout put it.
    Vec2 AnchoredPosition() const { return Owner().position - _slot; }
    void SetAnchoredPosition(Vec2 position) { Owner().position = _slot + position; }

    const Layout& GetLayout() const { return _layout; }
    const Placement& GetPlacement() const { return _placement; }
    Placement& EditPlacement();
    void SetContent(WidgetContent& content);
    /// The canvas on its object was enabled or disabled.
    void CanvasChanged();

    /// Its content has changed size.
    void Invalidate();
    /// Lays out the whole tree that it belongs to, for code that needs sizes before the frame ends.
    void LayOutNow();

    /// For the flows: the size it would like, and the rectangle it gets, in its parent's units.
    Vec2 Measure(float maxWidth);
    void Arrange(const Rect& rect);

    bool Enter(ViewState& view) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;
    void OnParentChanged() override { Invalidate(); }

private:
    /// Beside a disabled canvas it takes no room and is not laid out.
    bool Collapsed() const;
    Widget* ParentWidget() const;
    const std::vector<Widget*>& Children();
    void Resize(Vec2 size);
    void TellParent() const;
    void Enqueue();

    Layout _layout;
    Placement _placement;
    Handle<WidgetContent> _content;
    Vec2 _size;
    Vec2 _slot;
    std::vector<Widget*> _children;
    std::vector<std::pair<float, Vec2>> _measured;
    bool _childrenStale = true;
    bool _dirty = true;
    bool _queued = false;
};

/// The first object at or below `root`, depth first, whose widget has the id step `id`.
Object* FindWidget(Object& root, std::string_view id);

}  // namespace quellmor
