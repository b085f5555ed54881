/*
 * Opens the ranking tabs and, at game load and at each game reset, collects items granted to the
 * player's account. The inventory is fetched, the items known to the catalogue are awarded
 * locally, and their grants are then revoked on the account. _checkingInventory spans that whole
 * exchange, so a reset in the middle of it does not start a second one.
 */
#include "online/ranking/RankingController.h"

#include <algorithm>

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/GameResetHandler.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Log.h"

namespace quellmor {

void RankingController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &RankingController::OnGameLoaded);
    GameResetEventListener::Instance(*this).onGameReset.Add(*this, &RankingController::OnGameReset);
}

void RankingController::OpenAtOption(int index) {
    // Set before Open, so that the menu already has its starting tab when the window opens.
    tabMenu->initialOption = index;
    Open();
}

void RankingController::OnGameReset() {
    OnGameLoaded();
}

void RankingController::OnGameLoaded() {
    // Sets the flag and reads its old value in one step. Each way out must clear it, whether the
    // fetch fails, nothing is awarded or the revocation is answered, or no later check would run.
    if (std::exchange(_checkingInventory, true)) return;
    _rules.playFab.Call(GetUserInventoryRequest{}, TiedTo(*this, &RankingController::OnGetUserInventoryResult),
                        TiedTo(*this, [this](const PlayFabError& error) {
                            _checkingInventory = false;
                            _rules.HandleError(error);
                        }));
}

void RankingController::OnGetUserInventoryResult(const GetUserInventoryRequest::Result& result) {
    Log::Info("Found {0} items in player inventory", result.Inventory.size());
    const InventoryCollection& catalogue = _rules.gameConfiguration.gameInventoryCollection;
    const std::string ownId = _rules.playFab.PlayFabId();
    Items awarded;
    RevokeInventoryItemsRequest revocation;
    for (const ItemInstance& granted : result.Inventory) {
        // Only an id with exactly one match in the catalogue can be awarded. Others are skipped
        // and, as they never enter the revocation, remain on the account.
        if (catalogue.FindById(granted.ItemClass).size() != 1) {
            Log::Warning("[RankingController] The catalogue has no item {0}; the grant {1} stays",
                         granted.ItemClass, granted.ItemInstanceId);
            continue;
        }
        // A grant without a use count stands for one item, and a count of 0 or less is raised to
        // 1; a count of 5 awards five.
        const int count = std::max(1, granted.RemainingUses.value_or(1));
        ItemPtr item = catalogue.Create(granted.ItemClass, count, GetRandom());
        _rules.AwardItem(*item, false);
        awarded.push_back(std::move(item));
        // Only grants awarded just above are listed, so nothing is revoked that the player has not
        // received.
        revocation.Items.push_back({granted.ItemInstanceId, ownId});
    }
    if (awarded.empty()) {
        _checkingInventory = false;
        return;
    }

    // Until the account has taken the grants back, another check would find them still there.
    _rules.playFab.Call(std::move(revocation),
                        TiedTo(*this,
                               [this](const EmptyResult&) {
                                   _checkingInventory = false;
                                   Log::Info("[RankingController] The granted items are revoked");
                               }),
                        TiedTo(*this, [this](const PlayFabError& error) {
                            _checkingInventory = false;
                            _rules.HandleError(error);
                        }));
    // The window and the save do not wait for the revocation's answer. Only the revocation was
    // moved into the call, so awarded is still whole here.
    if (RewardsWindow* rewards = rewardsController.Get()) rewards->AwardItems(awarded, nullptr);
    _rules.SaveGameState();
}

}  // namespace quellmor
