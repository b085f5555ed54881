#pragma once

#include <vector>

#include "platform/ui/layout/Widget.h"

namespace quellmor {
class Button;
}

/// The vocabulary that screens are written in. Always written with its prefix: ui::Button is the recipe, and
/// Button the component that it makes.
namespace quellmor::ui {

/// A recipe for a widget and all below it. It is an ObjectTemplate: `parent.Spawn(node)` builds it as a child, and
/// `node(object)` onto an object. The children are built first and then the steps run in order, so a step can
/// reach what is below it. Into and the On... steps refer to their arguments, so build a node that uses them
/// while those live.
class [[nodiscard]] Node {
public:
    explicit Node(Layout layout = {}) : _layout(layout) {}

    /// Its step in the name by which scripts find it.
    Node Id(std::string id) &&;
    /// The object's name, by which clips and steps find it.
    Node Name(std::string name) &&;

    Node Width(float width) &&;
    Node Height(float height) &&;
    Node Size(float width, float height) &&;
    Node Size(float both) &&;
    Node Grow(float share = 1) &&;
    Node Aligned(Align align) &&;
    Node Margin(Insets margin) &&;
    Node Padding(Insets padding) &&;
    /// Pins it to its parent, outside the flow. The offset's y points up.
    Node At(Anchor anchor, Vec2 offset = {}) &&;

    /// A picture behind all else; with no picture, a plain colour.
    Node Background(std::string picture, Color tint = {}) &&;
    Node Pointer(PointerMode mode) &&;
    /// Starts with its object inactive.
    Node Hidden() &&;

    Node Child(Node child) &&;
    Node Children(std::vector<Node> children) &&;
    Node Do(ObjectTemplate step) &&;

    /// Adds a component.
    template <std::derived_from<Component> T, class... Args>
    Node With(Args... args) && {
        return std::move(*this).Do([=](Object& object) { object.Add<T>(args...); });
    }

    /// Calls prepare(T&) for the first T at or below the node.
    template <class T, class Prepare>
    Node Setup(Prepare prepare) && {
        return std::move(*this).Do([=](Object& object) { prepare(FirstAtOrBelow<T>(object)); });
    }

    /// Calls look(control) when the node's control wakes and whenever its state changes.
    template <class T, class Look>
    Node Dressed(Look look) && {
        return std::move(*this).Do([=](Object& object) {
            T& control = object.Require<T>();
            control.onLookChanged.Add(control, [look, &control] { look(control); });
        });
    }

    /// Points a controller's handle at the object, or at the first component of its type at or below it.
    template <class T>
    Node Into(Handle<T>& handle) && {
        return std::move(*this).template Setup<T>([&handle](T& found) { handle = found; });
    }

    /// Listens to an event of the first such component: On(&Toggle::onValueChanged, settings, &Settings::Mute).
    template <class T, class... Args, class Owner, class Listener>
    Node On(Event<Args...> T::*event, Owner& owner, Listener listener) && {
        return std::move(*this).template Setup<T>([=, &owner](T& found) { (found.*event).Add(owner, listener); });
    }

    template <class Owner, class Listener, class Clicked = quellmor::Button>
    Node OnClick(Owner& owner, Listener listener) && {
        return std::move(*this).On(&Clicked::onClick, owner, listener);
    }

    void operator()(Object& object) const;

private:
    template <class T>
    static T& FirstAtOrBelow(Object& object) {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            T* found = object.GetInChildren<T>();
            return found ? *found : object.Require<T>();
        }
    }

    Layout _layout;
    Placement _placement;
    std::vector<Node> _children;
    std::vector<ObjectTemplate> _steps;
};

template <class... Children>
Node Arranged(Flow flow, Layout layout, Children... children) {
    layout.flow = flow;
    Node node(layout);
    ((node = std::move(node).Child(std::move(children))), ...);
    return node;
}

Node Stack(Layout layout, std::same_as<Node> auto... children) {
    return Arranged(Flow::Stack, layout, std::move(children)...);
}

Node Row(Layout layout, std::same_as<Node> auto... children) {
    return Arranged(Flow::Row, layout, std::move(children)...);
}

Node Column(Layout layout, std::same_as<Node> auto... children) {
    return Arranged(Flow::Column, layout, std::move(children)...);
}

Node Grid(Layout layout, std::same_as<Node> auto... children) {
    return Arranged(Flow::Grid, layout, std::move(children)...);
}

/// Takes up the spare room of a row or a column.
Node Spacer();

/// A canvas that covers the stage, drawn over those of a lower order.
Node Screen(int order, Node content);

}  // namespace quellmor::ui
