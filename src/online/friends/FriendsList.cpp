/*
 * Fills the friends page from two waves of answers: the friend list first, then one card per
 * friend, in whatever order the cards come. A new list releases the old rows, notes the order and
 * the awaited ids, and starts a timeout; a card then takes a row from the pool and is sorted into
 * place. UpdateEmptyState derives what the page shows from _active and _awaited, so it is called
 * after either has changed.
 */
#include "online/friends/FriendsList.h"

#include <algorithm>

#include "online/cards/PlayFabPlayerInfoController.h"
#include "platform/base/Log.h"

namespace quellmor {

void FriendsList::OnCreate() {
    _friends.onGiftFailed.Add(*this, &FriendsList::OnGiftFailed);
}

void FriendsList::OnEnable() {
    // Rows from an earlier fill stay visible until the new answer replaces them, so the loading
    // text is needed only when there are none.
    if (_active.empty()) {
        loading->SetActive(true);
        noFriendsFound->SetActive(false);
    }
    _friends.GetFriends(*this, [this](const FriendService::FriendsResult& result) { OnGetFriendsResult(result); });
}

void FriendsList::ReleaseRows() {
    for (const Handle<FriendProfile>& row : _active) {
        if (row) friendProfilePool->ReleaseAndDisable(*row);
    }
    _active.clear();
}

void FriendsList::OnGetFriendsResult(const FriendService::FriendsResult& result) {
    ReleaseRows();
    const int fill = ++_fill;
    _order.clear();
    for (const FriendInfo& friendInfo : result.Friends) _order.push_back(friendInfo.FriendPlayFabId);
    auto* cards = GetScene().Find<PlayFabPlayerInfoController>();
    _awaited = cards ? _order : std::vector<std::string>{};
    // A timer left from the previous fill would clear this fill's _awaited too early.
    StopRoutine(_timeout);
    if (!_awaited.empty()) _timeout = StartRoutine(StopWaiting());
    UpdateEmptyState();
    if (!cards) return;
    for (const FriendInfo& friendInfo : result.Friends) {
        cards->GetPlayerInfo(friendInfo.FriendPlayFabId, *this,
                             [this, fill, name = friendInfo.Profile.DisplayName](const PlayerInfo& card) {
                                 if (fill == _fill) OnFriendCard(card, name);
                             });
    }
}

// Only the waiting ends here. _fill is unchanged, so a card that comes after the timeout still
// gets its row and hides the empty text.
Routine FriendsList::StopWaiting() {
    co_await RealSeconds(CardsTimeout);
    _awaited.clear();
    UpdateEmptyState();
}

void FriendsList::OnFriendCard(const PlayerInfo& card, const std::string& displayName) {
    std::erase(_awaited, card.playFabId);
    FriendProfile& row = friendProfilePool->Get();
    row.SetPlayerInfo(card);
    const bool sent = _friends.HasSentGiftToFriend(card.playFabId);
    row.sendGiftButton->SetInteractable(!sent);
    // A pooled row may still carry the callbacks of the friend it showed before.
    row.onSendGift.Clear();
    if (!sent) row.onSendGift.Add(row, [this, &row] { SendGiftToPlayer(row); });
    row.onIconClicked.Clear();
    row.onIconClicked.Add(row, [this, &row] { ShowPlayerInfo(row); });
    row.Owner().SetActive(true);
    _active.emplace_back(row);
    OrderRows();
    UpdateEmptyState();
    Log::Info("Found friend with name: {}", displayName);
}

// With A, B, C in _order and cards arriving as C, then A, the places are 2 and 0, so the rows
// become A, C. An id that is not in _order sorts to the end.
void FriendsList::OrderRows() {
    const auto place = [this](const Handle<FriendProfile>& row) {
        return std::ranges::find(_order, row->GetPlayerInfo().playFabId) - _order.begin();
    };
    // Empty handles must go first, since place dereferences the row.
    std::erase_if(_active, std::logical_not{});
    std::ranges::stable_sort(_active, {}, place);
    for (std::size_t index = 0; index < _active.size(); ++index) _active[index]->Owner().SetSiblingIndex(index);
}

void FriendsList::UpdateEmptyState() {
    // Exactly one of three states results: rows, loading, or no friends.
    const bool shown =
        std::ranges::any_of(_active, [](const Handle<FriendProfile>& row) { return row && row->Owner().Active(); });
    const bool waiting = !shown && !_awaited.empty();
    loading->SetActive(waiting);
    noFriendsFound->SetActive(!shown && !waiting);
    for (const Handle<Object>& found : friendsFound) found->SetActive(shown);
}

void FriendsList::SendGiftToPlayer(FriendProfile& row) {
    // Disabled before sending, so that a second press sends nothing and a failure can enable it
    // again.
    row.sendGiftButton->SetInteractable(false);
    _friends.SendGift(row.GetPlayerInfo().playFabId);
}

void FriendsList::ShowPlayerInfo(FriendProfile& row) {
    auto* card = GetScene().Find<PlayerInfoController>();
    if (!card) return;
    // The card window is shared by the rows; without the clear, removing one friend would also
    // remove the row of one viewed earlier.
    card->onFriendRemove.Clear();
    card->onFriendRemove.Add(row, [this, &row] { Remove(row); });
    card->Open(row.GetPlayerInfo().playFabId);
}

void FriendsList::Remove(FriendProfile& row) {
    std::erase(_order, row.GetPlayerInfo().playFabId);
    std::erase_if(_active, [&](const Handle<FriendProfile>& active) { return active.Get() == &row; });
    friendProfilePool->ReleaseAndDisable(row);
    UpdateEmptyState();
}

void FriendsList::OnGiftFailed(const std::string& playFabId) {
    for (const Handle<FriendProfile>& row : _active) {
        if (!row || row->GetPlayerInfo().playFabId != playFabId) continue;
        row->sendGiftButton->SetInteractable(true);
        // A row filled before the gift was sent still has its callback; a second one would send
        // two gifts for one press.
        row->onSendGift.Clear();
        row->onSendGift.Add(*row, [this, &profile = *row] { SendGiftToPlayer(profile); });
    }
}

}  // namespace quellmor
