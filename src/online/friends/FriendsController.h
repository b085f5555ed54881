#pragma once

#include "online/friends/FriendGiftEvent.h"
#include "online/friends/FriendService.h"
#include "presentation/popup/PopupController.h"
#include "presentation/tabs/TabMenu.h"

namespace quellmor {

/// The friends window, with the friends, the invite list and the gift log on its tabs. At every game load it
/// brings the saved friend list in step with the account service's, and collects the gifts that wait in the
/// player's queue on the game service; at the daily reset the day's sent gifts are forgotten.
class FriendsController final : public PopupController {
public:
    /// The most gifts kept; past it, the oldest claimed one goes. Unclaimed gifts always stay.
    static constexpr int MaxReceivedGifts = 40;

    FriendsController(OfflineGameService& rules, FriendService& friends) : _rules(rules), _friends(friends) {}

    Handle<TabMenu> tabMenu;
    /// The friends button of the main screen.
    Handle<Object> menuButton;
    /// The badge of the friends button, which opening the window clears.
    Handle<Object> badge;

    void Open() override;
    /// Lets the badge show again what is left to do.
    void Close() override;

    void OnGameLoaded();
    void OnGetFriendsResult(const FriendService::FriendsResult& result);
    void OnGetKeyDataResponse(const GetQueueDataResponse& response);
    /// Keeps a gift unless it came before (same sender and time) or holds something the game does not give.
    bool TryAddGiftEventIfNotReceived(const FriendGiftEvent& gift);
    void OnGameReset();
    /// The card shows the player's progress, so it is published anew after every stage and level.
    void UpdateStageLeaderboard();
    void UpdateLevelLeaderboard();

    void OnCreate() override;

private:
    void CollectGifts();
    void OnFriendCard(const PlayerInfo& card);

    OfflineGameService& _rules;
    FriendService& _friends;
};

}  // namespace quellmor
