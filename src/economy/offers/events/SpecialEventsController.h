#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Reflect.h"
#include "platform/engine/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "presentation/motion/SlideComponent.h"

namespace quellmor {

QUELLMOR_ENUM(SpecialEventType, ThreeDayTopUp, FirstTopUp, Investment, GrowthPlan, SpecialOffers);

/// One running offer of the bar. An end time of -1 means that it runs until it is completed.
struct SpecialEventData {
    SpecialEventType type{};
    std::int64_t endTime = -1;
    QUELLMOR_FIELDS(type, endTime)
};

/// The icon of one kind of offer on the bar, with the time that the offer has left.
class SpecialEventView final : public Component {
public:
    SpecialEventType type{};
    /// What the icon says of an offer that does not end.
    std::string nameKey;
    Handle<Label> durationView;
    Handle<Canvas> canvas;
    /// Opens the offer's window; the app binds it.
    Handle<Button> button;

    void UpdateView(const SpecialEventData& eventData) const;
};

/// The offer bar of the main screen. The offers start their events when they become available and complete
/// them when they are used up; the bar shows an icon for each running event and drops those whose time is up.
/// The list is not saved: the offers start their events again at every load.
class SpecialEventsController final : public Component {
public:
    static constexpr std::int64_t UnlimitedTimeDuration = -1;

    Handle<SlideComponent> specialOfferSlider;
    Handle<Object> specialOfferContainer;
    std::vector<SpecialEventData> specialEvents;

    /// Starts an event that ends duration milliseconds from now, or never for a duration of 0 or less. An event
    /// of a type that runs already is left as it is.
    void StartEvent(SpecialEventType eventType, std::int64_t duration);
    /// Ends every event of the type now; its icon goes at the next tick.
    void CompleteEvent(SpecialEventType eventType);
    void UpdateEventView(const SpecialEventData& eventData, bool completed);
    void PlayEventCompletedAnimation(const SpecialEventData& eventData);
    void OnTimeChanged();
    void OnEventCompleted(SpecialEventView& specialEventView);

    /// The icon of a type, or none when the bar has no icon for it.
    Handle<SpecialEventView> View(SpecialEventType type) const;

    void OnCreate() override;

private:
    /// Brings the bar in, also after a slide out that an offer's start could not stop.
    void ShowBar();

    /// Gathered on first use, which may come before the bar wakes: the app binds the icons as it builds them.
    mutable std::map<SpecialEventType, Handle<SpecialEventView>> _specialEventViews;
};

}  // namespace quellmor
