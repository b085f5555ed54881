#pragma once

#include <functional>
#include <vector>

#include "core/CoreComponents.h"
#include "core/events/EventHubs.h"
#include "economy/offers/events/SpecialEventsController.h"
#include "presentation/PresentationComponents.h"
#include "presentation/rewards/RewardsWindow.h"
#include "support/GameTest.h"
#include "support/OwnContent.h"

namespace quellmor {

/// Keeps what the offers showed in the rewards popup.
class ShownRewards final : public Component, public RewardsWindow {
public:
    std::vector<Items> shown;

    void AwardItems(const Items& items, std::function<void()>) override { shown.push_back(items); }
    void AwardGems(std::int64_t, Quality, std::function<void()>) override {}
};

/// The paid offers on the game's own content: a warrior whose purchases are raised on the purchase hub, as the
/// shop raises them once a payment has gone through.
class OfferTest : public GameTest {
protected:
    OfferTest() {
        configuration = OwnContent().configuration;
        localization = OwnContent().localization;
        state.stage = 1;
    }

    /// Builds the scene, as a launch does, and loads the saved state.
    void Launch(const std::function<void(Object&)>& addOffer) {
        engine.LoadScene([this](Object& root) {
            AddCoreComponents(root.AddChild("core"), configuration, state, localization, playFab);
        });
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        bar = Root().AddChild("offer bar").Add<SpecialEventsController>();
        rewards = Root().AddChild("rewards").Add<ShownRewards>();
        addOffer(Root());
        Load();
        Frame();
    }

    void Buy(const std::string& id) {
        PurchaseEventsListener::Instance(GetScene())
            .onItemPurchased.Raise(*configuration.catalogItemCollection.TryGetStoreItem(id), true);
    }
    void ClearStage() {
        ++state.stage;
        StageEventsListener::Instance(GetScene()).onStageCompleted.Raise();
    }
    /// The bar's event of that type, or none.
    const SpecialEventData* Event(SpecialEventType type) const {
        for (const SpecialEventData& event : bar->specialEvents)
            if (event.type == type) return &event;
        return nullptr;
    }
    int Owned(std::string_view id) { return Bag().GetItemsCount(id); }

    Handle<SpecialEventsController> bar;
    Handle<ShownRewards> rewards;
};

}  // namespace quellmor
