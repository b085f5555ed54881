#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/ui/input/InputHandlers.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

class DragAndDropController;

/// Lets a registered object be picked up. While it is disabled the object cannot be picked up, and a drag that
/// starts on it goes to whatever is beneath, such as the grid's scroll.
class Draggable final : public Component, public DragHandler {
public:
    Handle<DragAndDropController> controller;

    bool AcceptsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A source that goes away, or can no longer be picked up, takes its copy in hand with it.
    void OnDisable() override;
};

/// A place that takes what is dropped on it, which is then the receiver's to keep or destroy.
class Droppable final : public Component {
public:
    Event<Object&> onItemDropped;
};

/// Carries copies of registered objects over its own area, which lies above everything it carries between.
/// A drag takes a copy of the object under the pointer; releasing it over a drop target hands the copy over,
/// anywhere else throws it away. The source stays where it was. The pointer goes to the nearest drag handler, so
/// a registered object is carried rather than scrolled.
class DragAndDropController final : public Component {
public:
    std::vector<Handle<Droppable>> droppables;
    /// What a copy of a registered object is built from. Item cells are copied with their item by default.
    std::function<ObjectTemplate(const Object& source)> copyOf;
    Event<> onBegin;
    Event<> onEnd;

    /// Registering an object twice is an error, and the first registration stays.
    void AddItem(Object& object);
    void RemoveItem(Object& object);
    void MarkActive(Object& object) { EnableDraggable(true, object); }
    void MarkDisabled(Object& object) { EnableDraggable(false, object); }
    void EnableDraggable(bool enable, Object& object);

    /// The copy in hand, if any.
    Object* Item() const { return _item.Get(); }

    void OnBeginDrag(Draggable& source, const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    /// Throws away the copy in hand when it was taken from that source.
    void Cancel(const Draggable& source);

    void OnEnable() override;
    void OnDisable() override { onEnd.Raise(); }

private:
    Droppable* DroppableAt(Vec2 pixel) const;

    std::map<const Object*, Handle<Draggable>> _draggables;
    std::map<const Object*, Handle<Droppable>> _droppables;
    Handle<Object> _item;
    Handle<Draggable> _source;
};

/// Turns item cells into their objects, for operations that take objects.
class InventoryItemAdapter final : public Component {
public:
    Event<Object&> onAdapt;

    void Adapt(InventoryItem& cell) { onAdapt.Raise(cell.Owner()); }
    void Adapt(const std::vector<Handle<InventoryItem>>& cells) {
        for (const Handle<InventoryItem>& cell : cells) {
            if (cell) Adapt(*cell);
        }
    }
};

}  // namespace quellmor
