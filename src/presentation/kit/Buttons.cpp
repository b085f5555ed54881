/*
 * Builds what can be tapped by passing a look through Pressable, which adds the id, the audio
 * player, the Button component and the dip. The Button overloads for text and for icon with text
 * only make the content, and the third lays it on a face. Looks that depend on state live in
 * Dressed steps, which pile up on one node: Pressable sets the scale, the content overload the
 * picture, the text overload the text style. Each step therefore keeps to its own property.
 */
#include "presentation/kit/Buttons.h"

#include "presentation/audio/AudioPlayers.h"

namespace quellmor::ui {
namespace {

constexpr float PressedScale = 0.95f;
/// The lip at the bottom of a button's picture lifts its face by this much.
constexpr float Lip = 5;

constexpr TextStyle DisabledText{.font = Font::Strong, .size = Theme::ButtonText.size, .color = Theme::OnDisabled};
constexpr TextStyle MutedTabText{.size = Theme::LabelText.size, .color = Theme::Muted};

}  // namespace

// The scale is written for both states, so letting go brings back 1. Any other code that scales
// the same object competes with this step.
Node Pressable(std::string id, Node look) {
    return std::move(look)
        .Id(std::move(id))
        .With<ButtonAudioPlayer>()
        .With<quellmor::Button>()
        .Dressed<Control>(
            [](Control& button) { button.Owner().pose.scale = Vec2::All(button.Pressed() ? PressedScale : 1); });
}

Node Button(std::string id, Text text, Style style) {
    return Button(std::move(id), Label(std::move(text), Theme::ButtonText), style)
        .Dressed<Control>([](Control& button) {
            // Takes a label from among the children without a check, which holds because this
            // overload has just put one in as the content.
            button.Owner().GetInChildren<quellmor::Label>()->SetStyle(button.Interactable() ? Theme::ButtonText
                                                                                            : DisabledText);
        });
}

Node Button(std::string id, std::string icon, Text text, Style style) {
    return Button(std::move(id), IconText(std::move(icon), std::move(text), Theme::ButtonText), style);
}

Node Button(std::string id, Node content, Style style) {
    // Indexed by Style, so the faces keep the order of its enumerators.
    constexpr const char* Faces[] = {"ui/button-primary", "ui/button-secondary", "ui/button-price",
                                     "ui/button-danger"};
    // The step below keeps a copy of this name, because it must put the face back when the button
    // becomes interactable again.
    const std::string face = Faces[static_cast<int>(style)];
    Node look = Stack({.padding = {Theme::Padding, 0, Theme::Padding, Lip}}, std::move(content))
                    .Height(Theme::ButtonHeight)
                    .Background(face);
    return Pressable(std::move(id), std::move(look)).Dressed<Control>([face](Control& button) {
        button.Owner().Require<Image>().SetPicture(button.Interactable() ? face : "ui/button-disabled");
    });
}

Node IconButton(std::string id, std::string icon) {
    return Pressable(std::move(id),
                     Stack({}, Icon(std::move(icon), 34)).Size(48).Background("ui/button-navigation"));
}

Node RoundButton(std::string id, std::string icon, Text caption) {
    // The caption is wider than the disc, 76 against 56, and its negative offset lets it hang
    // below the edge.
    return Pressable(std::move(id),
                     Stack({}, Icon(std::move(icon), 38),
                           Label(std::move(caption), Theme::TinyLabel).Width(76).At(Anchor::Bottom, {0, -12}))
                         .Size(56)
                         .Background("ui/button-round"));
}

Node Link(std::string id, Text text) {
    const Color color = Theme::LinkOnPaper;
    // The underline is a child of the label, so it shrinks along with the text while the link is
    // pressed.
    return Pressable(std::move(id), Label(std::move(text), Theme::Body.Colored(color))
                                        .Child(Node().Height(1.5f).At(Anchor::BottomEdge).Background("", color)));
}

Node Tab(std::string id, Text text) {
    // The highlight is present from the start but has an alpha of 0. Whoever selects a tab has to
    // make it visible, as StyleTabText changes only the text.
    return Pressable(std::move(id),
                     Stack({.padding = {Theme::Gap, 0, Theme::Gap, Lip / 2}}, Label(std::move(text), MutedTabText))
                         .Background("ui/button-secondary", Color{}.WithAlpha(0))
                         .Grow());
}

Node TabBar(std::vector<Node> tabs) {
    return Row({.padding = 2, .align = Align::Stretch})
        .Children(std::move(tabs))
        .Height(Theme::TapTarget + 2)
        .Background("ui/track");
}

// The tab must hold a label, as those made by Tab do: the lookup is not checked.
void StyleTabText(const Object& tab, bool selected) {
    tab.GetInChildren<quellmor::Label>()->SetStyle(selected ? Theme::LabelText : MutedTabText);
}

}  // namespace quellmor::ui
