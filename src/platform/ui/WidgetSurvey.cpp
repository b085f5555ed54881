#include "platform/ui/WidgetSurvey.h"

#include "platform/base/Utf8.h"
#include "platform/graphics/VisibleWalk.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/Label.h"

namespace quellmor {
namespace {

/// For rounding, in pixels or in design units.
constexpr float Tolerance = 1;

std::string OwnText(const Object& object) {
    if (const auto* input = object.Get<TextInput>()) return Utf8::Encode(input->Shown());
    const auto* label = object.Get<Label>();
    return label && label->Running() ? RichText::Strip(label->Text()) : "";
}

bool Inside(const Rect& inner, const Rect& outer, bool sidesOnly = false) {
    const Rect room = outer.Shrunk(-Tolerance);
    return inner.min.x >= room.min.x && inner.max.x <= room.max.x &&
           (sidesOnly || (inner.min.y >= room.min.y && inner.max.y <= room.max.y));
}

/// Where the top widget of a tree is seen, and what clips it there.
struct Sight {
    Affine matrix;
    Rect clip;
};

using Sights = std::unordered_map<const Object*, Sight>;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

const Widget* ParentWidget(const Widget& widget) {
    const Object* above = widget.Owner().Parent();
    return above ? above->Get<Widget>() : nullptr;
}

/// A label fits its text to its own box or ends it in an ellipsis, but the box itself can be cut without one: by a
/// flow too full to hold it, which pushes it past its parent's edges, or by the edge of the stage or the sides of a
/// scroll view, which clip what is drawn. An anchored widget may stand out of its parent on purpose. This judges
/// the layout at rest, leaving out what motions add to places and sizes, as a window that slides in is not cut.
bool Spills(const Widget& label, const Sights& sights) {
    Rect text = label.InnerRect();
    bool inFlow = true;
    bool scrolled = false;
    const Widget* child = &label;
    while (const Widget* parent = ParentWidget(*child)) {
        text = Moved(text, child->Owner().position - child->AnchoredPosition());
        inFlow &= !child->GetPlacement().anchor;
        scrolled |= parent->GetLayout().flow == Flow::Scroll;
        if (inFlow && !Inside(text, parent->LocalRect(), scrolled)) return true;
        child = parent;
    }
    const Sight& top = sights.at(&child->Owner());
    return !Inside(top.matrix.Bounds(text), top.clip, scrolled);
}

void RevealBelow(Object& object, std::string_view name) {
    const Widget* widget = object.Get<Widget>();
    if (widget && !widget->id.empty() && widget->Path() == name) {
        if (auto* scroll = object.Parent()->GetInParents<ScrollView>()) scroll->Reveal(*widget);
    }
    for (Object* child : object.ActiveChildren()) RevealBelow(*child, name);
}

}  // namespace

std::vector<SeenWidget> SurveyWidgets(Scene& scene) {
    std::vector<SeenWidget> seen;
    std::unordered_map<const Object*, std::size_t> places;
    Sights sights;
    WalkVisible(scene, [&](Object& object, const ViewState& view) {
        Widget* widget = object.Get<Widget>();
        if (!widget) return;
        if (!ParentWidget(*widget)) sights[&object] = {view.matrix, view.clip};
        if (!widget->id.empty()) {
            const auto* control = object.Get<Control>();
            places[&object] = seen.size();
            seen.push_back({widget, widget->Path(), "", view.matrix.Bounds(widget->LocalRect()),
                            !control || control->Interactable()});
        }

        const std::string text = OwnText(object);
        if (text.empty()) return;
        Label* label = object.Get<Label>();
        const bool cut = label && (label->Truncated() || Spills(*widget, sights));
        for (const Object* above = &object; above; above = above->Parent()) {
            if (!places.contains(above)) continue;
            SeenWidget& holder = seen[places[above]];
            holder.text += (holder.text.empty() ? "" : " ") + text;
            holder.truncated |= cut;
        }
    });
    return seen;
}

void RevealWidget(Scene& scene, std::string_view name) {
    RevealBelow(scene.Root(), name);
}

}  // namespace quellmor
