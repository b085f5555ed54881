#pragma once

#include "online/friends/FriendGiftLogController.h"
#include "online/friends/FriendsController.h"

namespace quellmor {

class OfflineGameService;

/// The friends window and the services behind it. Until FriendService's game service is bound no gift goes out
/// or comes in.
FriendsController& AddFriendsScreen(Object& parent, OfflineGameService& rules);
/// The gift log of the window, which shows what a claimed gift held.
FriendGiftLogController& GiftLogOf(FriendsController& friends);
/// The badge on the friends button.
void AddFriendsBadge(Object& button, FriendsController& friends);

}  // namespace quellmor
