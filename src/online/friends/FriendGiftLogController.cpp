/*
 * Fills the gift log from the saved list and handles its two buttons. OnEnable sorts the saved
 * gifts, releases the old rows and asks for each sender's card; a row appears only when its card
 * arrives, and OrderRows then puts it in place. Rows hold copies of their gifts, so claiming goes
 * back to the saved entry through Saved. Rows come from a pool, and their listeners are therefore
 * replaced at each use.
 */
#include "online/friends/FriendGiftLogController.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "core/time/TimeText.h"
#include "online/cards/PlayFabPlayerInfoController.h"
#include "online/friends/FriendStatsComponent.h"
#include "platform/base/Log.h"
#include "platform/ui/text/RichText.h"

namespace quellmor {
namespace {

constexpr const char* UnknownSender = "...";

// Sender and sending time together identify a gift; status and reward play no part, so a claimed
// gift still matches its row.
bool SameGift(const FriendGiftWithStatus& a, const FriendGiftWithStatus& b) {
    return a.fromPlayFabId == b.fromPlayFabId && a.time == b.time;
}

}  // namespace

void FriendGiftLogComponent::SetFriendGiftWithStatus(const FriendGiftWithStatus& gift) {
    _friendGiftWithStatus = gift;
    text->SetArgs({UnknownSender});
    if (auto* cards = GetScene().Find<PlayFabPlayerInfoController>()) {
        cards->GetPlayerInfo(gift.fromPlayFabId, *this, [this, from = gift.fromPlayFabId](const PlayerInfo& card) {
            // The row may have been given another sender's gift while the card was on its way; the
            // late card must not put its name there.
            if (_friendGiftWithStatus.fromPlayFabId != from) return;
            _friendGiftWithStatus.playerInfo = card;
            text->SetArgs({RichText::Escape(card.displayName)});
        });
    }
    timeView->SetPlainText(Utils::FormatTime(gift.time, "yyyy-MM-dd HH:mm") + " UTC");
    receiveButton->SetInteractable(gift.status == GiftStatus::New);
}

void FriendGiftLogComponent::OnCreate() {
    receiveButton->onClick.Add(*this, [this] { onReceive.Raise(); });
    sendGiftButton->onClick.Add(*this, [this] { onSendGift.Raise(); });
}

void FriendGiftLogComponent::OnDestroy() {
    onReceive.Clear();
    onSendGift.Clear();
}

void FriendGiftLogController::OnEnable() {
    auto& gifts = _rules.gameState.friendState.receivedGifts;
    // Sorts the saved list itself, since OrderRows later takes each row's place from it.
    std::ranges::stable_sort(gifts, std::ranges::greater{}, &FriendGiftWithStatus::time);
    ReleaseRows();
    // Each request remembers the number of its fill. If the log shows again before a card arrives,
    // the numbers differ and the old answer is ignored.
    const int fill = ++_fill;
    emptyState->SetActive(gifts.empty());

    auto* cards = GetScene().Find<PlayFabPlayerInfoController>();
    if (!cards) return;
    for (const FriendGiftWithStatus& gift : gifts) {
        // The gift is captured by copy, because the saved list may change before the answer comes.
        cards->GetPlayerInfo(gift.fromPlayFabId, *this, [this, fill, gift](const PlayerInfo& card) {
            if (fill == _fill) OnSenderCard(gift, card);
        });
    }
}

void FriendGiftLogController::OnSenderCard(const FriendGiftWithStatus& gift, const PlayerInfo& card) {
    FriendGiftWithStatus* saved = Saved(gift);
    // Claimed since the fill, or trimmed from the list.
    if (!saved) return;
    // Stored before the row is filled, so that the row's copy carries the card that
    // SendGiftToPlayer passes to AddFriend.
    saved->playerInfo = card;
    FriendGiftLogComponent& row = pool->Get();
    row.SetFriendGiftWithStatus(*saved);
    if (const ItemPtr reward = RewardItem(saved->reward)) row.rewardView->SetItem(reward);
    // A reused row may still hold the listener of its former gift; without the clearing, one click
    // would run both.
    row.onReceive.Clear();
    row.onReceive.Add(row, [this, &row] { ReceiveGift(row); });
    const bool sent = _friends.HasSentGiftToFriend(gift.fromPlayFabId);
    row.sendGiftButton->SetInteractable(!sent);
    row.onSendGift.Clear();
    if (!sent) row.onSendGift.Add(row, [this, &row] { SendGiftToPlayer(row); });
    row.Owner().SetActive(true);
    _components.emplace_back(row);
    OrderRows();
}

// Cards may arrive in any order. With gifts timed 300, 200 and 100, if the card for 100 comes
// first and the one for 300 second, the row for 300 moves to index 0 and the row for 100 to index
// 1. A row whose gift has left the list sorts last.
void FriendGiftLogController::OrderRows() {
    const auto& gifts = _rules.gameState.friendState.receivedGifts;
    const auto place = [&gifts](const Handle<FriendGiftLogComponent>& row) {
        return std::ranges::find_if(gifts,
                                    [&](const FriendGiftWithStatus& gift) {
                                        return SameGift(gift, row->GetFriendGiftWithStatus());
                                    }) -
               gifts.begin();
    };
    // Empty handles go first, because the sort and the loop below dereference each row.
    std::erase_if(_components, std::logical_not{});
    std::ranges::stable_sort(_components, {}, place);
    for (std::size_t index = 0; index < _components.size(); ++index)
        _components[index]->Owner().SetSiblingIndex(index);
}

ItemPtr FriendGiftLogController::RewardItem(const InventoryItemReward& reward) const {
    const InventoryCollection& catalogue = _rules.gameConfiguration.gameInventoryCollection;
    // The id must match exactly one entry; an id found twice is refused like one not found.
    if (catalogue.FindById(reward.id).size() != 1) {
        Log::Warning("[FriendGiftLogController] The catalogue has no item {}", reward.id);
        return nullptr;
    }
    return catalogue.Create(reward.id, reward.count, GetRandom());
}

// The pointer leads into the saved vector and holds only until that list grows, shrinks or is
// sorted.
FriendGiftWithStatus* FriendGiftLogController::Saved(const FriendGiftWithStatus& gift) const {
    auto& gifts = _rules.gameState.friendState.receivedGifts;
    const auto found =
        std::ranges::find_if(gifts, [&](const FriendGiftWithStatus& saved) { return SameGift(saved, gift); });
    return found == gifts.end() ? nullptr : &*found;
}

void FriendGiftLogController::ReceiveGift(FriendGiftLogComponent& row) {
    row.receiveButton->SetInteractable(false);
    // The status is read from the saved gift, since the row's copy keeps the one it had when it
    // was filled.
    FriendGiftWithStatus* gift = Saved(row.GetFriendGiftWithStatus());
    if (!gift || gift->status == GiftStatus::Received) return;
    const ItemPtr item = RewardItem(gift->reward);
    if (!item) return;
    // Marked before the award, so that another call for the same gift stops at the status check
    // above.
    gift->status = GiftStatus::Received;
    _rules.AwardItem(*item, true);
    if (RewardsWindow* rewards = rewardsController.Get()) rewards->AwardItems({item}, nullptr);
    if (auto* stats = GetScene().Find<FriendStatsComponent>()) stats->UpdateReceivedGifts();
}

void FriendGiftLogController::SendGiftToPlayer(FriendGiftLogComponent& row) {
    row.sendGiftButton->SetInteractable(false);
    const FriendGiftWithStatus& gift = row.GetFriendGiftWithStatus();
    // The check must come before SendGift, which makes a friendship entry for an unknown id; after
    // that IsFriend would say yes and AddFriend would be skipped.
    if (!_friends.IsFriend(gift.fromPlayFabId)) _friends.AddFriend(gift.playerInfo);
    _friends.SendGift(gift.fromPlayFabId);
}

void FriendGiftLogController::ReleaseRows() {
    // A row destroyed in the meantime is skipped, and the list is emptied either way.
    for (const Handle<FriendGiftLogComponent>& row : _components) {
        if (row) pool->ReleaseAndDisable(*row);
    }
    _components.clear();
}

}  // namespace quellmor
