/*
 * Keeps the list of running events and redraws the bar from it at each time tick. StartEvent adds
 * to the list and shows the icon at once, while CompleteEvent only moves the end time.
 * OnTimeChanged then does the rest: it hides the ended icons, drops their events, saves, and
 * slides the bar out at a tick that finds the list empty. Ticks are heard only after the game has
 * loaded. Icons are found by type through a map gathered from the objects below this one.
 */
#include "economy/offers/events/SpecialEventsController.h"

#include <algorithm>

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/GameTimeController.h"
#include "core/time/TimeText.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {
namespace {

// Walks the whole tree below the object. Of two views with the same type, the one met later stays
// in the map.
void CollectViews(const Object& object, std::map<SpecialEventType, Handle<SpecialEventView>>& views) {
    object.ForEach<SpecialEventView>([&views](SpecialEventView& view) { views[view.type] = view; });
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectViews(object.Child(i), views);
}

}  // namespace

void SpecialEventView::UpdateView(const SpecialEventData& eventData) const {
    if (!durationView) return;
    LocalizedText* name = durationView->Owner().Get<LocalizedText>();
    // Time left is shown only for an offer that ends; the others name themselves.
    if (eventData.endTime == SpecialEventsController::UnlimitedTimeDuration && name) {
        // This runs at every tick, so the key is set only when it differs.
        if (name->localizedKey != nameKey) name->SetLocalizedKey(nameKey);
        return;
    }
    // With the key emptied, the comparison above fails if the offer later runs without an end, and
    // the name is set again in place of the old time.
    if (name) name->localizedKey.clear();
    const std::string left = Utils::GetTotalHoursFormat(std::max<std::int64_t>(0, eventData.endTime - Now()));
    // Under a second the format has nothing to show, yet the offer still runs.
    durationView->SetPlainText(left.empty() ? "0s" : left);
}

void SpecialEventsController::OnCreate() {
    if (_specialEventViews.empty()) CollectViews(Owner(), _specialEventViews);
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, [this] {
        GameTimeController::Instance(*this).onTimeChanged.Add(*this, &SpecialEventsController::OnTimeChanged);
    });
}

Handle<SpecialEventView> SpecialEventsController::View(SpecialEventType type) const {
    // An empty map is gathered again at each call, so asking before the icons are built does not
    // fix it as empty. Once it holds one icon it is final, and icons added afterwards are not
    // found.
    if (_specialEventViews.empty()) CollectViews(Owner(), _specialEventViews);
    const auto view = _specialEventViews.find(type);
    return view == _specialEventViews.end() ? Handle<SpecialEventView>() : view->second;
}

void SpecialEventsController::StartEvent(SpecialEventType eventType, std::int64_t duration) {
    // A completed event is still in the list until the next tick drops it, and a start before then
    // is ignored too.
    if (std::ranges::count(specialEvents, eventType, &SpecialEventData::type) > 0) return;
    ShowBar();

    // At time 1000, a duration of 500 ends at 1500; 0 or a negative duration gives -1, which the
    // tick never takes as ended.
    const std::int64_t endTime = duration <= 0 ? UnlimitedTimeDuration : Now() + duration;
    specialEvents.push_back({eventType, endTime});
    OfflineGameService::Instance(*this).SaveGameState();
    UpdateEventView(specialEvents.back(), false);
}

void SpecialEventsController::CompleteEvent(SpecialEventType eventType) {
    const std::int64_t now = Now();
    for (SpecialEventData& event : specialEvents) {
        // An unlimited event gets a real end time here, which lets the next tick find it
        // completed.
        if (event.type == eventType) event.endTime = now;
    }
}

void SpecialEventsController::OnTimeChanged() {
    if (specialEvents.empty()) {
        if (specialOfferSlider) {
            // An offer may start while the bar slides out, which ignores its request to slide in.
            specialOfferSlider->Toggle(false, TiedTo(*this, [this] {
                                           if (specialEvents.empty() && specialOfferContainer)
                                               specialOfferContainer->SetActive(false);
                                       }));
        }
        return;
    }
    ShowBar();

    const std::int64_t now = Now();
    // Ended events are copied and erased after the loop, because erasing inside it would
    // invalidate the iteration.
    std::vector<SpecialEventData> ended;
    for (const SpecialEventData& event : specialEvents) {
        const bool completed = event.endTime != UnlimitedTimeDuration && now >= event.endTime;
        UpdateEventView(event, completed);
        if (completed) ended.push_back(event);
    }
    if (ended.empty()) return;

    for (const SpecialEventData& event : ended) {
        std::erase_if(specialEvents, [&event](const SpecialEventData& running) {
            return running.type == event.type && running.endTime == event.endTime;
        });
        PlayEventCompletedAnimation(event);
    }
    OfflineGameService::Instance(*this).SaveGameState();
}

void SpecialEventsController::ShowBar() {
    // The container must be active before the slide in, as a finished slide out has switched it
    // off.
    if (specialOfferContainer) specialOfferContainer->SetActive(true);
    if (specialOfferSlider) specialOfferSlider->Toggle(true);
}

void SpecialEventsController::UpdateEventView(const SpecialEventData& eventData, bool completed) {
    const Handle<SpecialEventView> view = View(eventData.type);
    // A type without an icon on the bar still runs and ends; it just has nothing to draw.
    if (!view) return;
    if (view->canvas) {
        view->canvas->Owner().SetActive(!completed);
        view->canvas->SetEnabled(!completed);
    }
    view->UpdateView(eventData);
}

void SpecialEventsController::PlayEventCompletedAnimation(const SpecialEventData& eventData) {
    const Handle<SpecialEventView> view = View(eventData.type);
    if (!view || !view->canvas) return;
    view->canvas->SetEnabled(false);
    view->canvas->Owner().SetActive(false);
}

void SpecialEventsController::OnEventCompleted(SpecialEventView& specialEventView) {
    if (specialEventView.canvas) specialEventView.canvas->Owner().SetActive(false);
}

}  // namespace quellmor
