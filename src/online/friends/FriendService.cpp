/*
 * Keeps the saved friend list in step with PlayFab and sends gifts through the game service's
 * queues. Adding a friend changes the saved list only once PlayFab has answered, while removing
 * one changes it at once. A gift is chosen by the friendship's score, stored in the recipient's
 * queue, and counted in OnGiftSaved only after the service confirms it. Changes to the saved state
 * are followed by a save, and then by an update of the friend statistics if the scene shows them.
 */
#include "online/friends/FriendService.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "online/feed/ChatController.h"
#include "online/friends/FriendGiftEvent.h"
#include "online/friends/FriendStatsComponent.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Log.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

// Equal means the same item in the same number: two of an item do not match one of it.
bool SameReward(const InventoryItemReward& a, const InventoryItemReward& b) {
    return a.id == b.id && a.count == b.count;
}

}  // namespace

FriendState& FriendService::State() const {
    return _rules.gameState.friendState;
}

// Any entry counts, including one that GetFriendShipData made for a gift before PlayFab confirmed
// the friend.
bool FriendService::IsFriend(const std::string& playFabId) const {
    return std::ranges::any_of(State().friendshipDataList,
                               [&](const FriendshipData& entry) { return entry.playFabId == playFabId; });
}

bool FriendService::HasSentGiftToFriend(const std::string& playFabId) const {
    return std::ranges::any_of(State().sentGifts,
                               [&](const FriendGift& gift) { return gift.playFabId == playFabId; });
}

void FriendService::GetFriends(const Tracked& owner, std::function<void(const FriendsResult&)> onResult) {
    _rules.playFab.Call(
        GetFriendsListRequest{.ProfileConstraints = {.ShowDisplayName = true, .ShowLocations = true}},
        TiedTo(owner, std::move(onResult)),
        TiedTo(*this, [this](const PlayFabError& error) { _rules.HandleError(error); }));
}

void FriendService::AddFriend(const PlayerInfo& card) {
    _rules.playFab.Call(
        AddFriendRequest{card.playFabId},
        TiedTo(*this,
               [this, card](const EmptyResult&) {
                   // A gift sent back before this answer has made the entry already; it takes the card and stays
                   // one.
                   auto& list = State().friendshipDataList;
                   // Looked up when the answer arrives, not before the call, since the list may
                   // have changed in between.
                   const auto found = std::ranges::find(list, card.playFabId, &FriendshipData::playFabId);
                   if (found == list.end()) {
                       list.push_back({.playFabId = card.playFabId, .score = 0, .playerInfo = card});
                   } else {
                       found->playerInfo = card;
                   }
                   _rules.SaveGameState();
                   if (auto* stats = GetScene().Find<FriendStatsComponent>()) stats->UpdateFriendsCount();
               }),
        TiedTo(*this, [this](const PlayFabError& error) { _rules.HandleError(error); }));
}

void FriendService::RemoveFriend(const std::string& playFabId) {
    // An empty id names nobody, so neither the list nor PlayFab is touched.
    if (Utils::IsEmpty(playFabId)) return;
    auto& list = State().friendshipDataList;
    const auto found = std::ranges::find_if(list, [&](const FriendshipData& entry) {
        return !entry.playFabId.empty() && entry.playFabId == playFabId;
    });
    if (found != list.end()) {
        list.erase(found);
        _rules.SaveGameState();
        if (auto* stats = GetScene().Find<FriendStatsComponent>()) stats->UpdateFriendsCount();
    }
    // PlayFab is told even when the saved list had no entry. An error is reported, but the entry
    // removed above is not put back.
    _rules.playFab.Call(
        RemoveFriendRequest{playFabId}, [](const EmptyResult&) {},
        TiedTo(*this, [this](const PlayFabError& error) { _rules.HandleError(error); }));
}

// Finds the friendship or makes and saves a new one, so even a lookup can change the state. The
// reference points into a vector: use it at once, as adding or removing a friend may invalidate
// it.
FriendshipData& FriendService::GetFriendShipData(const std::string& playFabId) {
    auto& list = State().friendshipDataList;
    const auto found = std::ranges::find(list, playFabId, &FriendshipData::playFabId);
    if (found != list.end()) return *found;
    list.push_back({.playFabId = playFabId});
    _rules.SaveGameState();
    return list.back();
}

// The first grade whose range holds the score wins. The lower bound is included and the upper is
// not: with ranges 0 to 10 and 10 to 20, a score of 10 gets the second reward. A score outside all
// ranges gets the default.
InventoryItemReward FriendService::GetGiftGrantItem(const FriendshipData& friendship) const {
    const FriendsConfiguration& configuration = _rules.gameConfiguration.friendsConfiguration;
    for (const FriendGiftGrantItem& grade : configuration.grantItems) {
        if (grade.scoreRange.min <= friendship.score && friendship.score < grade.scoreRange.max)
            return grade.reward;
    }
    return configuration.defaultGrantItem;
}

// Tells whether a reward is one that GetGiftGrantItem could give under this configuration,
// whatever the score.
bool FriendService::IsConfiguredGift(const InventoryItemReward& reward) const {
    const FriendsConfiguration& configuration = _rules.gameConfiguration.friendsConfiguration;
    return SameReward(reward, configuration.defaultGrantItem) ||
           std::ranges::any_of(configuration.grantItems,
                               [&](const FriendGiftGrantItem& grade) { return SameReward(reward, grade.reward); });
}

void FriendService::SendGift(const std::string& friendPlayFabId) {
    const FriendsConfiguration& configuration = _rules.gameConfiguration.friendsConfiguration;
    // The limit counts the confirmed gifts in the saved list: with a limit of 5 and 5 recorded,
    // the next is refused with a message to the player.
    if (std::ssize(State().sentGifts) >= configuration.maxGiftsCount) {
        _rules.PublishError(_rules.localization.GetLocalized("Errors.MaxGiftsSent"));
        return;
    }
    GameServiceApi* service = gameServiceApi.Get();
    if (!service) return Log::Warning("[FriendService] No game service to carry the gift");

    // The reward follows the score before this gift; the points for it are added in OnGiftSaved
    // and count from the next one.
    const InventoryItemReward reward = GetGiftGrantItem(GetFriendShipData(friendPlayFabId));
    // Taken once and passed on, so that the queued event and the sender's own record bear the same
    // time.
    const std::int64_t time = Now();
    Json data;
    data.Set(FriendGiftQueue::EntryName, ToJson(FriendGiftEvent{_rules.playFab.PlayFabId(), reward, time}));
    // The queue is named by the recipient and the event carries the sender's id, which tells the
    // recipient whom the gift is from.
    service->SaveQueueData(
        {.queueName = friendPlayFabId, .key = FriendGiftQueue::Key(friendPlayFabId), .data = std::move(data)},
        *this, [this, friendPlayFabId, reward, time](const SaveQueueDataResponse& response) {
            OnGiftSaved(response, friendPlayFabId, reward, time);
        });
}

void FriendService::OnGiftSaved(const SaveQueueDataResponse& response, const std::string& friendPlayFabId,
                                const InventoryItemReward& reward, std::int64_t time) {
    // A failed gift leaves the score and the sent list as they were, so it does not use up the
    // limit. Listeners get the friend's id to tell which gift failed.
    if (!response.success) {
        Log::Warning("[FriendService] The game service did not store the gift to {}", friendPlayFabId);
        _rules.PublishError(_rules.localization.GetLocalized("Friends.GiftFailed"));
        onGiftFailed.Raise(friendPlayFabId);
        return;
    }
    GetFriendShipData(friendPlayFabId).score += _rules.gameConfiguration.friendsConfiguration.scoreUpdate;
    State().sentGifts.push_back({.playFabId = friendPlayFabId, .reward = reward, .time = time});
    _rules.SaveGameState();
    if (auto* stats = GetScene().Find<FriendStatsComponent>()) stats->UpdateSentGifts();
    // The friend is notified last, when the gift is already in their queue. Without a feed in the
    // scene the gift still stands and only the notice is left out.
    if (auto* feed = GetScene().Find<ChatController>())
        feed->PublishGiftSentToPlayer(friendPlayFabId, _rules.gameState.characterName);
}

}  // namespace quellmor
