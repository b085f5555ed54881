#include "online/launch/TitlePicture.h"

#include "platform/engine/Viewport.h"
#include "platform/world/Animator.h"
#include "presentation/kit/Basics.h"
#include "presentation/views/Landscape.h"

namespace quellmor {
namespace {

struct Figure {
    const char* name;
    /// Where it stands, from the middle of the picture.
    Vec2 feet;
    float size;
};

constexpr Figure Figures[] = {
    {"golem", {176, -22}, 160},  {"goblin", {44, -112}, 150}, {"mushroom", {192, -124}, 124},
    {"hero", {-146, -116}, 204}, {"soul", {-44, 16}, 96},
};

/// The share of a figure's picture that lies below its feet.
constexpr float BelowFeet = 0.08f;
/// On a short stage more is cut off the sky than off the meadow, which lifts the figures above the form.
constexpr Anchor Cropping{Align::Centre, {0.78f}};

}  // namespace

ui::Node TitlePicture() {
    const Vec2 size{Viewport::DesignSize.x, Viewport::TallestStage};
    std::vector<ui::Node> parts;
    for (const char* layer : LandscapeLayers) parts.push_back(ui::Node().With<Image>(layer));
    for (const Figure& figure : Figures) {
        ui::Node picture = ui::Icon(std::string("title/") + figure.name, figure.size)
                               .At(Anchor::Bottom, {0, -figure.size * BelowFeet});
        parts.push_back(ui::Stack({}, std::move(picture)).Name(figure.name).At(Anchor::Centre, figure.feet));
    }
    parts.push_back(ui::Stack({}, ui::Effect("title-sparkles"))
                        .Name("logo")
                        .Size(460, 170)
                        .At(Anchor::Centre, {0, 272})
                        .Background("title/logo"));

    ui::Node picture =
        ui::Node().Children(std::move(parts)).Size(size.x, size.y).At(Cropping).With<Animator>("title");
    return ui::Screen(Theme::Order::Popup - 1,
                      ui::Stack({}, std::move(picture)).Id("title").Pointer(PointerMode::Block));
}

}  // namespace quellmor
