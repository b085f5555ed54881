/*
 * Shows the player's balance of one item, counted in the bag when the view is enabled and again at
 * each award or removal of that item. The subscriptions made in OnEnable end in OnDisable.
 */
#include "progression/views/ItemBalanceView.h"

#include "core/events/EventHubs.h"
#include "core/text/TextFormat.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {

void ItemBalanceView::OnEnable() {
    const Items templates = gameInventoryCollection.FindById(itemId);
    if (templates.empty()) return;
    icon->SetPicture(templates.front()->icon);
    // An item with just the id is enough for the first display, because UpdateCount takes the
    // number from the bag.
    UpdateCount(std::make_shared<Item>(Item{.id = itemId}));

    auto& hub = InventoryItemEventHandler::Instance(*this);
    hub.OnItemAwarded.Add(*this, &ItemBalanceView::UpdateCount);
    hub.OnItemRemoved.Add(*this, &ItemBalanceView::UpdateCount);
}

void ItemBalanceView::OnDisable() {
    // The hub may be absent by now, and then there is nothing to unsubscribe from.
    if (auto* hub = GetScene().Find<InventoryItemEventHandler>()) {
        hub->OnItemAwarded.Remove(*this);
        hub->OnItemRemoved.Remove(*this);
    }
}

void ItemBalanceView::UpdateCount(const ItemPtr& item) {
    if (item->id != itemId) return;
    const int units = playerInventoryCollection.GetItemsCount(itemId);
    Label& view = *countView;
    Utils::PlayUpdateTextAnimation(*gameAnimator, view,
                                   TiedTo(view, [&view, units] { view.SetText(FormatText("{0}", {units})); }));
}

}  // namespace quellmor
