#include "platform/ui/WidgetSurvey.h"

#include "platform/base/Utf8.h"
#include "platform/graphics/VisibleWalk.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/Label.h"

namespace quellmor {
namespace {

std::string OwnText(const Object& object) {
    if (const auto* input = object.Get<TextInput>()) return Utf8::Encode(input->Shown());
    const auto* label = object.Get<Label>();
    return label && label->Running() ? RichText::Strip(label->Text()) : "";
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
    WalkVisible(scene, [&](Object& object, const ViewState& view) {
        Widget* widget = object.Get<Widget>();
        if (!widget) return;
        if (!widget->id.empty()) {
            const auto* control = object.Get<Control>();
            places[&object] = seen.size();
            seen.push_back({widget, widget->Path(), "", view.matrix.Bounds(widget->LocalRect()),
                            !control || control->Interactable()});
        }

        const std::string text = OwnText(object);
        if (text.empty()) return;
        for (const Object* above = &object; above; above = above->Parent()) {
            if (!places.contains(above)) continue;
            SeenWidget& holder = seen[places[above]];
            holder.text += (holder.text.empty() ? "" : " ") + text;
            holder.truncated |= object.Get<Label>() && object.Get<Label>()->Truncated();
        }
    });
    return seen;
}

void RevealWidget(Scene& scene, std::string_view name) {
    RevealBelow(scene.Root(), name);
}

}  // namespace quellmor
