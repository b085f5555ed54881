/*
 * Builds interface trees from recipes. The chained methods only record: sizes go into the
 * placement, padding into the layout, and the rest become steps or child nodes. Widgets appear
 * when operator() runs on an object, and as it leaves the node unchanged, one node can build
 * several objects. Each chained method moves the node along, so a named one needs std::move.
 */
#include "platform/ui/Node.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace quellmor::ui {

Node Node::Id(std::string id) && {
    return std::move(*this).Setup<Widget>([id = std::move(id)](Widget& widget) { widget.id = id; });
}

Node Node::Name(std::string name) && {
    return std::move(*this).Do([name = std::move(name)](Object& object) { object.name = name; });
}

Node Node::Width(float width) && {
    _placement.width = width;
    return std::move(*this);
}

Node Node::Height(float height) && {
    _placement.height = height;
    return std::move(*this);
}

Node Node::Size(float width, float height) && {
    return std::move(*this).Width(width).Height(height);
}

Node Node::Size(float both) && {
    return std::move(*this).Size(both, both);
}

Node Node::Grow(float share) && {
    _placement.grow = share;
    return std::move(*this);
}

Node Node::Aligned(Align align) && {
    _placement.align = align;
    return std::move(*this);
}

Node Node::Margin(Insets margin) && {
    _placement.margin = margin;
    return std::move(*this);
}

Node Node::Padding(Insets padding) && {
    _layout.padding = padding;
    return std::move(*this);
}

Node Node::At(Anchor anchor, Vec2 offset) && {
    _placement.anchor = anchor;
    _placement.offset = offset;
    return std::move(*this);
}

Node Node::Background(std::string picture, Color tint) && {
    // Goes to the front of the steps, so the Image is added before the components of other steps,
    // wherever in the chain Background stands.
    _steps.insert(_steps.begin(), [picture = std::move(picture), tint](Object& object) {
        Image& image = object.Add<Image>(picture);
        image.color = tint;
        image.solid = picture.empty();
    });
    return std::move(*this);
}

Node Node::Pointer(PointerMode mode) && {
    return std::move(*this).Setup<Widget>([mode](Widget& widget) { widget.pointer = mode; });
}

Node Node::Hidden() && {
    // Being a step, it runs once the children are built; steps chained after it work on an
    // inactive object.
    return std::move(*this).Do([](Object& object) { object.SetActive(false); });
}

Node Node::Child(Node child) && {
    _children.push_back(std::move(child));
    return std::move(*this);
}

Node Node::Children(std::vector<Node> children) && {
    // Appends, so children given earlier stay in front of these.
    std::ranges::move(children, std::back_inserter(_children));
    return std::move(*this);
}

Node Node::Do(ObjectTemplate step) && {
    _steps.push_back(std::move(step));
    return std::move(*this);
}

void Node::operator()(Object& object) const {
    // Steps such as those of Id and Pointer look for a Widget, so it has to exist before they run.
    object.Add<Widget>(_layout, _placement);
    // The reference spares a copy of the child's whole subtree.
    for (const Node& child : _children) object.Spawn(std::cref(child));
    for (const ObjectTemplate& step : _steps) step(object);
}

Node Spacer() {
    return Node().Grow();
}

Node Screen(int order, Node content) {
    // The Canvas is added as a step, when the stack already has the Widget that a Screen canvas
    // requires on creation.
    return Stack({}, std::move(content)).With<Canvas>(Canvas::Mode::Screen, order);
}

}  // namespace quellmor::ui
