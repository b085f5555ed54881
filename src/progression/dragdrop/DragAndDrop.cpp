/*
 * Carries a copy of a registered object from the press to the release. A Draggable only passes its
 * drag events to the controller, which spawns the copy, moves it with the pointer and looks for a
 * drop target at the end. Objects and targets are looked up by the address of their object, and
 * one copy at most is in hand, kept in _item with its origin in _source.
 */
#include "progression/dragdrop/DragAndDrop.h"

#include "platform/ui/input/InputRouter.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

/// A copy in hand must never hide the drop targets from the pointer.
void IgnorePointer(Object& object) {
    if (auto* widget = object.Get<Widget>()) widget->pointer = PointerMode::Ignore;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) IgnorePointer(object.Child(i));
}

ObjectTemplate CopyOfItemCell(const Object& source) {
    const auto* cell = source.Get<InventoryItem>();
    // A source that isn't an item cell needs copyOf to be set, or beginning a drag on it throws.
    if (!cell) throw std::logic_error("Only item cells are copied without a template");
    const Vec2 size = source.Require<Widget>().Size();
    return [&configuration = cell->gameConfiguration, item = cell->Item(), size](Object& copy) {
        ui::InventoryItem("carried", configuration, size.x).At(Anchor::Centre)(copy);
        copy.Require<InventoryItem>().SetItem(item);
    };
}

}  // namespace

bool Draggable::AcceptsDrag(const PointerEvent&) {
    return controller && controller->Running();
}

void Draggable::OnBeginDrag(const PointerEvent& event) {
    if (controller) controller->OnBeginDrag(*this, event);
}

void Draggable::OnDrag(const PointerEvent& event) {
    if (controller) controller->OnDrag(event);
}

void Draggable::OnEndDrag(const PointerEvent& event) {
    if (controller) controller->OnEndDrag(event);
}

void Draggable::OnDisable() {
    if (controller) controller->Cancel(*this);
}

// The lookup is built from droppables here, so a target added to that list later counts only after
// the controller is enabled again.
void DragAndDropController::OnEnable() {
    _droppables.clear();
    for (const Handle<Droppable>& droppable : droppables) {
        if (droppable) _droppables[&droppable->Owner()] = droppable;
    }
}

void DragAndDropController::AddItem(Object& object) {
    if (_draggables.contains(&object)) {
        Log::Error("DragAndDropController: {} is already draggable", object.name);
        return;
    }
    auto* draggable = object.Get<Draggable>();
    if (!draggable) draggable = &object.Add<Draggable>();
    draggable->controller = *this;
    _draggables[&object] = *draggable;
}

void DragAndDropController::RemoveItem(Object& object) {
    const auto found = _draggables.find(&object);
    if (found == _draggables.end()) return;
    if (found->second) found->second->RemoveFromOwner();
    _draggables.erase(found);
}

void DragAndDropController::EnableDraggable(bool enable, Object& object) {
    const auto found = _draggables.find(&object);
    if (found != _draggables.end() && found->second) found->second->SetEnabled(enable);
}

void DragAndDropController::OnBeginDrag(Draggable& source, const PointerEvent&) {
    const auto found = _draggables.find(&source.Owner());
    // Only the Draggable that AddItem recorded for this object may start a drag, and only while it
    // is running.
    if (found == _draggables.end() || found->second.Get() != &source || !source.Running()) return;
    if (_item) _item->Destroy();

    onBegin.Raise();
    const Object& original = source.Owner();
    Object& copy = Owner().Spawn(copyOf ? copyOf(original) : CopyOfItemCell(original));
    IgnorePointer(copy);
    if (auto* widget = copy.Get<Widget>()) {
        // The copy takes the source's size and is laid out at once, before it is placed over the
        // source.
        widget->SetSize(original.Require<Widget>().Size());
        widget->LayOutNow();
    }
    copy.SetWorldPosition(original.WorldPosition());
    _item = copy;
    _source = source;
}

// Adding the pointer's movement, rather than jumping to its position, keeps the spot where the
// object was gripped under the pointer.
void DragAndDropController::OnDrag(const PointerEvent& event) {
    if (!_item) return;
    if (auto* widget = _item->Get<Widget>()) {
        widget->SetAnchoredPosition(widget->AnchoredPosition() + event.delta);
    } else {
        _item->position += event.delta;
    }
}

void DragAndDropController::Cancel(const Draggable& source) {
    // Another object's Draggable being disabled must not end the current drag.
    if (_source.Get() != &source || !_item) return;
    _item->Destroy();
    _item = {};
    onEnd.Raise();
}

void DragAndDropController::OnEndDrag(const PointerEvent& event) {
    // Raised even when nothing is in hand, for instance after Cancel has already raised it, so
    // listeners must bear a repeated end.
    onEnd.Raise();
    _source = {};
    // The hand is emptied before the drop is announced. A receiver therefore sees no carried item
    // in the controller and owns the copy from then on.
    const Handle<Object> carried = std::exchange(_item, {});
    if (!carried) return;
    if (Droppable* target = DroppableAt(event.pixel)) {
        target->onItemDropped.Raise(*carried);
    } else {
        carried->Destroy();
    }
}

Droppable* DragAndDropController::DroppableAt(Vec2 pixel) const {
    Widget* hit = InputRouter::Of(GetScene()).WidgetAt(pixel);
    // Climbs from the topmost widget hit to its ancestors, so a drop on an icon inside a slot
    // reaches the slot. A target that isn't running is passed over and the search goes on above
    // it.
    for (Object* object = hit ? &hit->Owner() : nullptr; object; object = object->Parent()) {
        const auto found = _droppables.find(object);
        if (found != _droppables.end() && found->second && found->second->Running()) return found->second.Get();
    }
    return nullptr;
}

}  // namespace quellmor
