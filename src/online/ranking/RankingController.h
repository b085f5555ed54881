#pragma once

#include "core/util/Binding.h"
#include "platform/accounts/PlayerRecords.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/tabs/TabMenu.h"

namespace quellmor {

class OfflineGameService;

/// The leaderboards window, a tab for each board. It also turns the items that the operators grant to the
/// player's account inventory into game items, at every load and every daily reset: it awards them, shows them
/// in the rewards window and asks the account service to take them back. They are awarded before that answer, so
/// one whose revocation fails is awarded again at the next check. A grant that the catalogue lacks stays where it
/// is, for a later version of the game that knows it.
class RankingController final : public PopupController {
public:
    explicit RankingController(OfflineGameService& rules) : _rules(rules) {}

    Handle<TabMenu> tabMenu;
    Binding<RewardsWindow> rewardsController;

    void OpenAtOption(int index);
    void OnGameReset();
    void OnGetUserInventoryResult(const GetUserInventoryRequest::Result& result);

    void OnCreate() override;

private:
    void OnGameLoaded();

    OfflineGameService& _rules;
    /// From the inventory's request until the revocation has answered: a reset in between must not collect the
    /// same grants twice.
    bool _checkingInventory = false;
};

}  // namespace quellmor
