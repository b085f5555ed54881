#pragma once

#include <vector>

#include "online/friends/FriendService.h"
#include "online/friends/PlayerRows.h"

namespace quellmor {

/// The friends page: a row for each friend whose card has been found, in the order of the account's list, each
/// with the day's gift. It fills again whenever it shows. Until a row shows it says that it is looking, and once
/// the cards are in (or have taken too long) that there are no friends.
class FriendsList final : public Component {
public:
    /// Real seconds to wait for the friends' cards.
    static constexpr double CardsTimeout = 5;

    explicit FriendsList(FriendService& friends) : _friends(friends) {}

    Handle<FriendProfilePool> friendProfilePool;
    /// Shown when the player has no friends, in place of the list.
    Handle<Object> noFriendsFound;
    /// Shown when there are friends.
    std::vector<Handle<Object>> friendsFound;
    /// Shown while the friend list is asked for.
    Handle<Object> loading;

    const std::vector<Handle<FriendProfile>>& Active() const { return _active; }

    void OnGetFriendsResult(const FriendService::FriendsResult& result);
    void ShowPlayerInfo(FriendProfile& row);
    void SendGiftToPlayer(FriendProfile& row);

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnFriendCard(const PlayerInfo& card, const std::string& displayName);
    void OnGiftFailed(const std::string& playFabId);
    void ReleaseRows();
    void Remove(FriendProfile& row);
    /// The rows in the order of the account's list.
    void OrderRows();
    void UpdateEmptyState();
    Routine StopWaiting();

    FriendService& _friends;
    std::vector<Handle<FriendProfile>> _active;
    /// The friends of the last fill, in the account's order.
    std::vector<std::string> _order;
    /// The friends of the last fill whose cards have not come yet.
    std::vector<std::string> _awaited;
    RoutineId _timeout = RoutineId::None;
    /// Counts the fills: a card asked for by an earlier one would show its friend twice.
    int _fill = 0;
};

}  // namespace quellmor
