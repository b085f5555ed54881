/*
 * Puts the shared components of a scene on one object and connects the rules service to the item
 * events. Event hubs are added first, then the rules, then the reset handling and the clock.
 */
#include "core/CoreComponents.h"

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/time/GameResetHandler.h"
#include "core/time/GameTimeController.h"
#include "core/time/TimerSystem.h"
#include "platform/engine/Engine.h"

namespace quellmor {

OfflineGameService& AddCoreComponents(Object& object, const GameConfiguration& configuration, GameState& state,
                                      Localization& localization, PlayFab& playFab) {
    object.Add<GameEventsHandler>();
    object.Add<BalanceEventListeners>();
    object.Add<HeroStatsEventsListener>();
    object.Add<StageEventsListener>();
    object.Add<ShopEventsListener>();
    object.Add<PurchaseEventsListener>();
    auto& itemEvents = object.Add<InventoryItemEventHandler>();

    auto& rules = object.Add<OfflineGameService>(configuration, state, localization, playFab,
                                                 object.GetScene().GetEngine().services);
    // These two links carry awarded and removed items from the rules to the item hub, which is why
    // its reference was kept above.
    rules.onItemAwarded.Add(itemEvents, &InventoryItemEventHandler::ItemAwarded);
    rules.onItemRemoved.Add(itemEvents, &InventoryItemEventHandler::ItemRemoved);

    // The reset handler and its event hub are in place before the clock is added.
    object.Add<DefaultGameResetHandler>(state);
    object.Add<GameResetEventListener>();
    object.Add<GameTimeController>(state);
    object.Add<TimerSystem>();
    return rules;
}

}  // namespace quellmor
