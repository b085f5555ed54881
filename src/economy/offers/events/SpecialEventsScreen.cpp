#include "economy/offers/events/SpecialEventsScreen.h"

#include "presentation/kit/Basics.h"
#include "presentation/kit/Buttons.h"

namespace quellmor {
namespace {

using ui::Node;

struct OfferIcon {
    SpecialEventType type;
    const char* id;
    const char* icon;
    const char* nameKey;
};

// Nothing starts special offers, so they have no icon.
constexpr OfferIcon Icons[] = {
    {SpecialEventType::FirstTopUp, "first-top-up", "icons/offer-first-top-up", "OfferBar.FirstTopUp"},
    {SpecialEventType::ThreeDayTopUp, "three-day", "icons/offer-three-day", "OfferBar.ThreeDay"},
    {SpecialEventType::Investment, "investment", "icons/offer-investment", "OfferBar.Investment"},
    {SpecialEventType::GrowthPlan, "growth-plan", "icons/offer-growth", "OfferBar.GrowthPlan"},
};

/// Under the booster slots, between the round buttons of the two sides, where only sky is behind. It rises into
/// place from a little lower.
constexpr float Top = 250;
constexpr Vec2 Out{0, -40};
constexpr float SlideSeconds = 0.3f;
/// Every icon takes the room of the longest label, "71h 59m 59s", so that labels keep apart and the icons stay
/// put while a time ticks down.
constexpr float ItemWidth = 88;
constexpr float Gap = 6;
/// Damage figures rise through the bar: each label sits on a dark pill so that it reads over them.
constexpr Color LabelBacking = Theme::Ink.WithAlpha(0.6f);

Node Icon(const OfferIcon& offer) {
    Node label = ui::Stack({.padding = {5, 1}}, ui::Label(Text::Key(offer.nameKey), Theme::TinyLabel).Id("time"))
                     .Background("ui/pill", LabelBacking);
    Node face =
        ui::Column({.gap = -12, .align = Align::Centre},
                   ui::Stack({}, ui::Icon(offer.icon, 40)).Size(56).Background("ui/button-round"), std::move(label))
            .Width(ItemWidth);
    return ui::Pressable(offer.id, std::move(face)).Hidden().Do([offer](Object& object) {
        auto& view = object.Add<SpecialEventView>();
        view.type = offer.type;
        view.nameKey = offer.nameKey;
        view.canvas = object.Add<Canvas>();
        view.durationView = object.GetInChildren<Label>();
        view.button = object.Get<Button>();
    });
}

Node Bar(Handle<Object>& container) {
    Node row = ui::Row({.gap = Gap}).Id("bar").Hidden().Into(container);
    for (const OfferIcon& offer : Icons) row = std::move(row).Child(Icon(offer));
    return row;
}

}  // namespace

SpecialEventsController& AddSpecialEvents(Object& mainScreen) {
    Handle<Object> container;
    Object& offers = mainScreen.Spawn(ui::Stack({}, Bar(container)).Id("offers").At(Anchor::Top, {0, -Top}));
    auto& events = offers.Add<SpecialEventsController>();
    events.specialOfferContainer = container;

    auto& slider = offers.Add<SlideComponent>();
    slider.duration = SlideSeconds;
    slider.items.push_back(
        {.rectTransform = container->Get<Widget>(), .startPosition = Out, .endPosition = {}, .canvas = {}});
    events.specialOfferSlider = slider;
    return events;
}

}  // namespace quellmor
