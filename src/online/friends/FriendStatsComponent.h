#pragma once

#include "core/util/Singleton.h"
#include "platform/ui/text/Label.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

struct FriendState;
struct FriendsConfiguration;
class OfflineGameService;

/// The three counters of the friends window (friends, gifts sent today, gifts received today) and the badge on the
/// friends button, which asks the player in while there is something to do there: a gift to claim, or a friend who
/// can still have today's gift. It stays off while the window is open.
class FriendStatsComponent final : public Singleton<FriendStatsComponent> {
public:
    explicit FriendStatsComponent(OfflineGameService& rules) : _rules(rules) {}

    Handle<Label> friendsLimitView;
    Handle<Label> sentGiftsView;
    Handle<Label> receivedGiftsView;
    Handle<GameAnimator> gameAnimator;
    /// The badge's object.
    Handle<Object> notificationComponent;

    void UpdateStatsView();
    void UpdateSentGifts();
    void UpdateFriendsCount();
    void UpdateReceivedGifts();
    void UpdateNotificationComponent();

    /// A received gift is unclaimed, or a friend has had no gift today and today's gifts are not all sent.
    bool HasSomethingToDo() const;
    /// Gifts whose sender sent them on the current UTC day, claimed or not.
    int ReceivedToday() const;

private:
    void Animate(Handle<Label>& view, std::string text);
    std::string FriendsText() const;
    std::string SentText() const;
    std::string ReceivedText() const;

    OfflineGameService& _rules;
};

}  // namespace quellmor
