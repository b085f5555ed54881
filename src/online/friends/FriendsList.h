#pragma once

#include <vector>

#include "online/friends/FriendService.h"
#include "online/friends/PlayerRows.h"

namespace quellmor {

/// The friends page: a row for each friend whose card has been found, in the order the cards come, each with the
/// day's gift. It fills again whenever it shows.
class FriendsList final : public Component {
public:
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

    FriendService& _friends;
    std::vector<Handle<FriendProfile>> _active;
    /// Counts the fills: a card asked for by an earlier one would show its friend twice.
    int _fill = 0;
};

}  // namespace quellmor
