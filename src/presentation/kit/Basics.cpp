/*
 * Builds the plain pieces of the interface as Nodes: captions, icons, surfaces, bars and dials.
 * Ruled and Framed hold what the captioned and the padded pieces share, and the public functions
 * only choose colours, paddings and pictures. A step given to Do works on the Object and carries
 * its own copy of the text or name it needs. A fill handle is the exception: it is written through
 * a reference, so it must still exist when the node is turned into an object.
 */
#include "presentation/kit/Basics.h"

#include "platform/world/ParticleEffect.h"

namespace quellmor::ui {
namespace {

Node Ruled(Text caption, Color textColor, Color ruleColor) {
    const TextStyle style{.font = Font::Strong, .size = 13, .color = textColor};
    return Row({.gap = Theme::Padding}, Label(std::move(caption), style),
               Spacer().Height(2).Background("", ruleColor));
}

Node Framed(Node content, Insets padding, std::string picture, Color tint = {}) {
    return Stack({.padding = padding}, std::move(content)).Background(std::move(picture), tint);
}

}  // namespace

Node Label(Text text, const TextStyle& style) {
    // The component needs its full name, since plain Label means this function inside the ui
    // namespace.
    return Node().With<quellmor::Label>(style).Do(
        [text = std::move(text)](Object& object) { text.ApplyTo(object); });
}

Node Icon(std::string picture, float size) {
    return Node().Size(size).With<Image>(std::move(picture));
}

Node IconText(std::string picture, Text text, const TextStyle& style) {
    // The icon follows the text size: a text of 20 gets an icon of 32.
    return Row({.gap = 6, .justify = style.align}, Icon(std::move(picture), style.size * 1.6f),
               Label(std::move(text), style));
}

Node Effect(std::string name) {
    return Node().At(Anchor::Centre).Do([name = std::move(name)](Object& object) {
        object.Add<ParticleEffect>(name).unit = 1;
    });
}

Node Section(Text caption) {
    return Ruled(std::move(caption), Theme::Trim, Theme::Panel);
}

Node PaperSection(Text caption) {
    return Ruled(std::move(caption), Theme::OnPaper, Theme::Well);
}

Node Panel(Node content) {
    return Framed(std::move(content), Theme::Padding, "ui/panel");
}

Node Well(Node content) {
    return Framed(std::move(content), Theme::Gap, "ui/well");
}

Node ListRow(Node content) {
    return Framed(std::move(content), {Theme::Padding, Theme::Gap}, "ui/card");
}

Node Pill(Node content) {
    return Framed(std::move(content), {Theme::Padding, 4}, "ui/pill", Theme::Night);
}

Node Badge(Text text) {
    const TextStyle style{.font = Font::Strong, .size = 13};
    return Framed(Label(std::move(text), style), 3, "ui/badge").Size(24).At(Anchor::TopRight, {5, 5});
}

Node Bar(BarColor color, float height, Handle<Image>& fill, Text caption) {
    // Builds on the overload below and then looks up the child it names "fill". The result is used
    // without a check, so the two names must stay the same.
    return Bar(color, height, std::move(caption)).Do([&fill](Object& bar) {
        fill = bar.Find("fill")->Require<Image>();
    });
}

Node Bar(BarColor color, float height, Text caption) {
    // Indexed by BarColor, so the pictures keep the order of its enumerators, and a new colour
    // needs a picture here or the index runs past the end.
    constexpr const char* Pictures[] = {"ui/bar-green", "ui/bar-blue", "ui/bar-gold", "ui/bar-red",
                                        "ui/bar-violet"};
    // The fill's margin grows with the bar: a height of 27 leaves 3 around it. The caption turns
    // tiny below 26, so a bar of exactly 26 still gets the small label.
    return Node()
        .Height(height)
        .Background("ui/bar-track")
        .Child(
            Node().At(Anchor::Fill).Margin(height / 9).With<Image>(Pictures[static_cast<int>(color)]).Name("fill"))
        .Child(Label(std::move(caption), height < 26 ? Theme::TinyLabel : Theme::SmallLabel).At(Anchor::Fill));
}

Node Dial(std::string icon, float size, Handle<Image>& fill) {
    // Both parts scale with the dial: at a size of 100 the ring is 93 and the icon 52.
    Node ring = Icon("ui/ring", size * 0.93f).Into(fill).Setup<Image>([](Image& image) {
        image.fill = Image::Fill::Radial;
    });
    return Stack({}, std::move(ring), Icon(std::move(icon), size * 0.52f)).Size(size).Background("ui/dial");
}

}  // namespace quellmor::ui
