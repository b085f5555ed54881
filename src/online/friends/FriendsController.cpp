/*
 * Keeps the saved friend state in step with the account service and the game service. A game load
 * starts two requests: the friend list, whose answer prunes the saved entries and then asks for a
 * card per friend, and the gift queue, whose entries are checked, stored and then deleted from the
 * service. The answers arrive through callbacks and change the same friendState that
 * FriendStatsComponent reads, so the handlers refresh its counters or badge once they have changed
 * it. A completed stage publishes the player's own card again.
 */
#include "online/friends/FriendsController.h"

#include <algorithm>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/GameResetHandler.h"
#include "online/cards/PlayFabPlayerInfoController.h"
#include "online/friends/FriendStatsComponent.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Log.h"
#include "platform/json/Records.h"

namespace quellmor {

void FriendsController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &FriendsController::OnGameLoaded);
    StageEventsListener::Instance(*this).onStageCompleted.Add(*this, &FriendsController::UpdateStageLeaderboard);
    GameResetEventListener::Instance(*this).onGameReset.Add(*this, &FriendsController::OnGameReset);
}

void FriendsController::Open() {
    PopupController::Open();
    FriendStatsComponent::Instance(*this).UpdateStatsView();
    if (badge) badge->SetActive(false);
}

// The badge check asks whether the window is open, so it has to follow the base call.
void FriendsController::Close() {
    PopupController::Close();
    FriendStatsComponent::Instance(*this).UpdateNotificationComponent();
}

void FriendsController::OnGameLoaded() {
    _friends.GetFriends(*this, [this](const FriendService::FriendsResult& result) { OnGetFriendsResult(result); });
    CollectGifts();
}

void FriendsController::OnGetFriendsResult(const FriendService::FriendsResult& result) {
    UpdateStageLeaderboard();
    // An entry stays while the account lists its friend, whether or not the card comes, so that its score is not
    // lost; one entry for each, the first of any duplicates.
    auto& list = _rules.gameState.friendState.friendshipDataList;
    // Rebuilt in the account's order. With A, B and C saved and C, B and D listed, C and B are
    // kept, A goes, and D gets its entry in OnFriendCard.
    std::vector<FriendshipData> kept;
    for (const FriendInfo& friendInfo : result.Friends) {
        const std::string& id = friendInfo.FriendPlayFabId;
        const auto found = std::ranges::find(list, id, &FriendshipData::playFabId);
        if (found != list.end() && std::ranges::find(kept, id, &FriendshipData::playFabId) == kept.end())
            kept.push_back(*found);
    }
    list = std::move(kept);

    auto* cards = GetScene().Find<PlayFabPlayerInfoController>();
    if (!cards) return;
    for (const FriendInfo& friendInfo : result.Friends)
        cards->GetPlayerInfo(friendInfo.FriendPlayFabId, *this,
                             [this](const PlayerInfo& card) { OnFriendCard(card); });
}

// A friend seen for the first time starts with score 0; for a known one just the card is replaced,
// so the score earned so far stays.
void FriendsController::OnFriendCard(const PlayerInfo& card) {
    auto& list = _rules.gameState.friendState.friendshipDataList;
    const auto found = std::ranges::find(list, card.playFabId, &FriendshipData::playFabId);
    if (found == list.end()) {
        list.push_back({.playFabId = card.playFabId, .score = 0, .playerInfo = card});
    } else {
        found->playerInfo = card;
    }
    FriendStatsComponent::Instance(*this).UpdateNotificationComponent();
}

// The player's own id names the queue and also yields the key, so a sender needs nothing but the
// recipient's id to reach it.
void FriendsController::CollectGifts() {
    GameServiceApi* service = _friends.gameServiceApi.Get();
    if (!service) return;
    const std::string ownId = _rules.playFab.PlayFabId();
    service->GetQueueData({.queueName = ownId, .key = FriendGiftQueue::Key(ownId)}, *this,
                          [this](const GetQueueDataResponse& response) { OnGetKeyDataResponse(response); });
}

void FriendsController::OnGetKeyDataResponse(const GetQueueDataResponse& response) {
    bool added = false;
    for (const Json& entry : response.data) {
        // The gift may be a JSON object or a string that holds JSON text; both forms are read
        // below. Entries without it are passed over.
        const Json* value = entry.IsObject() ? entry.Find(FriendGiftQueue::EntryName) : nullptr;
        if (!value) continue;
        try {
            // The |= evaluates its right side even when added is already true, so later gifts are
            // still stored; a short-circuiting || would skip them. The try stands inside the loop
            // so that one malformed entry does not cost the others.
            added |=
                TryAddGiftEventIfNotReceived(value->IsString() ? FromJsonText<FriendGiftEvent>(value->AsString())
                                                               : FromJson<FriendGiftEvent>(*value));
        } catch (const JsonError& error) {
            Log::Warning("[FriendsController] A malformed gift was dropped: {}", error.what());
        }
    }
    // The window may be open already, counting the day's gifts.
    FriendStatsComponent& stats = FriendStatsComponent::Instance(*this);
    if (added) {
        stats.UpdateReceivedGifts();
    } else {
        stats.UpdateNotificationComponent();
    }
    // Comes last, when the accepted gifts have been through SaveGameState. The handle is asked
    // again because the service may have gone since the request.
    if (GameServiceApi* service = _friends.gameServiceApi.Get()) {
        const std::string ownId = _rules.playFab.PlayFabId();
        service->DeleteQueueData({.key = FriendGiftQueue::Key(ownId), .queueName = ownId});
    }
}

bool FriendsController::TryAddGiftEventIfNotReceived(const FriendGiftEvent& gift) {
    if (gift.fromPlayFabId.empty() || !_friends.IsConfiguredGift(gift.reward)) {
        Log::Warning("[FriendsController] A gift of {} x{} from {} is not one the game gives", gift.reward.id,
                     gift.reward.count, gift.fromPlayFabId);
        return false;
    }
    auto& gifts = _rules.gameState.friendState.receivedGifts;
    const bool known = std::ranges::any_of(gifts, [&](const FriendGiftWithStatus& received) {
        return received.fromPlayFabId == gift.fromPlayFabId && received.time == gift.time;
    });
    if (known) return false;
    gifts.push_back(
        {.fromPlayFabId = gift.fromPlayFabId, .reward = gift.reward, .time = gift.time, .status = GiftStatus::New});
    // With 40 kept, a new gift makes 41 and the first claimed one from the front is erased. The
    // new gift is itself unclaimed, so it is never the one to go; if none is claimed, the list
    // stays at 41.
    if (std::ssize(gifts) > MaxReceivedGifts) {
        const auto claimed = std::ranges::find(gifts, GiftStatus::Received, &FriendGiftWithStatus::status);
        if (claimed != gifts.end()) gifts.erase(claimed);
    }
    _rules.SaveGameState();
    return true;
}

// The size of sentGifts is taken as the day's count by SentText and HasSomethingToDo, which holds
// only because the list is emptied here.
void FriendsController::OnGameReset() {
    _rules.gameState.friendState.sentGifts.clear();
}

void FriendsController::UpdateStageLeaderboard() {
    // The "Stages" statistic itself is kept by the leaderboards' publisher.
    UpdateLevelLeaderboard();
}

// Does nothing in a scene without the card controller.
void FriendsController::UpdateLevelLeaderboard() {
    if (auto* cards = GetScene().Find<PlayFabPlayerInfoController>()) cards->UpdateCurrentPlayerInfo();
}

}  // namespace quellmor
