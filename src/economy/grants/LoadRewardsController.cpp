/*
 * Fetches the account's record after each load, grants its open batches and writes the record
 * back. The request is answered later, through callbacks tied to this component.
 */
#include "economy/grants/LoadRewardsController.h"

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "platform/accounts/PlayFab.h"
#include "platform/json/Records.h"

namespace quellmor {

void LoadRewardsController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &LoadRewardsController::OnGameLoaded);
}

void LoadRewardsController::OnGameLoaded() {
    _rules.playFab.Call(GetUserDataRequest{.Keys = {std::string(GrantItemsKey)}},
                        TiedTo(*this, &LoadRewardsController::OnDataReceived),
                        TiedTo(*this, [this](const PlayFabError& error) { _rules.HandleError(error); }));
}

void LoadRewardsController::OnDataReceived(const GetUserDataRequest::Result& result) {
    const auto entry = result.Data.find(std::string(GrantItemsKey));
    if (entry == result.Data.end()) return;

    GrantItemsState record;
    try {
        record = FromJsonText<GrantItemsState>(entry->second.Value);
    } catch (const JsonError& error) {
        Log::Warning("[LoadRewardsController] The granted batches cannot be read, and none is granted: {0}",
                     error.what());
        // Leaves before the save, so the unreadable text stays on the account as it was.
        return;
    }

    bool granted = false;
    for (GrantItemState& batch : record.grantItemStates) {
        if (batch.Received()) continue;
        // The listeners take a shop item, so the batch travels as one that has only its grants
        // filled in.
        GameStoreItem item;
        item.grantItems = batch.grantItems;
        ShopEventsListener::Instance(*this).onItemPurchased.Raise(item, true);
        batch.status = static_cast<std::int32_t>(GrantItemStatus::Received);
        granted = true;
    }
    // One save after the loop takes the whole record, received batches included, in its old order.
    // When nothing was granted, nothing is written.
    if (granted) _rules.SaveGameState({std::string(GrantItemsKey), ToJsonText(record)});
}

LoadRewardsController& AddLoadRewards(Object& parent, OfflineGameService& rules) {
    return parent.AddChild("load rewards").Add<LoadRewardsController>(rules);
}

}  // namespace quellmor
