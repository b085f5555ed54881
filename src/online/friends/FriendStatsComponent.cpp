/*
 * Turns the saved friend state into counter texts such as "3/10" and decides whether the badge
 * shows. The texts are worked out afresh from gameState at each call and nothing is cached, so a
 * caller changes the state first and then calls the matching update. UpdateStatsView sets the
 * three labels at once, while the updates of a single counter go through Animate; both ways end in
 * UpdateNotificationComponent.
 */
#include "online/friends/FriendStatsComponent.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "core/text/TextFormat.h"
#include "core/time/TimeText.h"
#include "online/friends/FriendsController.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {

// Compares day strings, and gift.time is the time of sending: a gift sent at 23:59 and collected
// at 00:01 belongs to yesterday and is not counted.
int FriendStatsComponent::ReceivedToday() const {
    const std::string today = Utils::DayString(Now());
    return static_cast<int>(std::ranges::count_if(
        _rules.gameState.friendState.receivedGifts,
        [&](const FriendGiftWithStatus& gift) { return Utils::DayString(gift.time) == today; }));
}

std::string FriendStatsComponent::FriendsText() const {
    return FormatText("{0}/{1}", {_rules.gameState.friendState.friendshipDataList.size(),
                                  _rules.gameConfiguration.friendsConfiguration.maxCount});
}

std::string FriendStatsComponent::SentText() const {
    return FormatText("{0}/{1}", {_rules.gameState.friendState.sentGifts.size(),
                                  _rules.gameConfiguration.friendsConfiguration.maxGiftsCount});
}

std::string FriendStatsComponent::ReceivedText() const {
    return FormatText("{0}/{1}", {ReceivedToday(), _rules.gameConfiguration.friendsConfiguration.maxGiftsCount});
}

void FriendStatsComponent::UpdateStatsView() {
    friendsLimitView->SetText(FriendsText());
    sentGiftsView->SetText(SentText());
    receivedGiftsView->SetText(ReceivedText());
    UpdateNotificationComponent();
}

// The caller has already formed the text, so later changes to the state do not alter a running
// animation. The badge does not wait for the animation.
void FriendStatsComponent::Animate(Handle<Label>& view, std::string text) {
    Label& label = *view;
    Utils::PlayUpdateTextAnimation(*gameAnimator, label, [&label, text = std::move(text)] { label.SetText(text); });
    UpdateNotificationComponent();
}

void FriendStatsComponent::UpdateSentGifts() {
    Animate(sentGiftsView, SentText());
}

void FriendStatsComponent::UpdateFriendsCount() {
    Animate(friendsLimitView, FriendsText());
}

void FriendStatsComponent::UpdateReceivedGifts() {
    Animate(receivedGiftsView, ReceivedText());
}

bool FriendStatsComponent::HasSomethingToDo() const {
    const FriendState& friends = _rules.gameState.friendState;
    const bool giftWaits = std::ranges::any_of(
        friends.receivedGifts, [](const FriendGiftWithStatus& gift) { return gift.status == GiftStatus::New; });
    if (giftWaits) return true;
    // With a limit of 5 and 5 gifts sent, a sixth friend without a gift no longer counts as
    // something to do.
    if (std::ssize(friends.sentGifts) >= _rules.gameConfiguration.friendsConfiguration.maxGiftsCount) return false;
    return std::ranges::any_of(friends.friendshipDataList, [&](const FriendshipData& friendship) {
        return std::ranges::none_of(friends.sentGifts,
                                    [&](const FriendGift& gift) { return gift.playFabId == friendship.playFabId; });
    });
}

void FriendStatsComponent::UpdateNotificationComponent() {
    if (!notificationComponent) return;
    // The open window shows all there is to do already.
    const auto* window = GetScene().Find<FriendsController>();
    // A scene without the window counts as one where it is closed.
    notificationComponent->SetActive(!(window && window->IsOpen()) && HasSomethingToDo());
}

}  // namespace quellmor
