#include "online/friends/FriendsList.h"

#include "online/cards/PlayFabPlayerInfoController.h"
#include "platform/base/Log.h"

namespace quellmor {

void FriendsList::OnCreate() {
    _friends.onGiftFailed.Add(*this, &FriendsList::OnGiftFailed);
}

void FriendsList::OnEnable() {
    if (loading) loading->SetActive(_active.empty());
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
    if (loading) loading->SetActive(false);
    const bool none = result.Friends.empty();
    noFriendsFound->SetActive(none);
    for (const Handle<Object>& found : friendsFound) found->SetActive(!none);

    auto* cards = GetScene().Find<PlayFabPlayerInfoController>();
    if (!cards) return;
    for (const FriendInfo& friendInfo : result.Friends) {
        cards->GetPlayerInfo(friendInfo.FriendPlayFabId, *this,
                             [this, fill, name = friendInfo.Profile.DisplayName](const PlayerInfo& card) {
                                 if (fill == _fill) OnFriendCard(card, name);
                             });
    }
}

void FriendsList::OnFriendCard(const PlayerInfo& card, const std::string& displayName) {
    FriendProfile& row = friendProfilePool->Get();
    row.SetPlayerInfo(card);
    const bool sent = _friends.HasSentGiftToFriend(card.playFabId);
    row.sendGiftButton->SetInteractable(!sent);
    row.onSendGift.Clear();
    if (!sent) row.onSendGift.Add(row, [this, &row] { SendGiftToPlayer(row); });
    row.onIconClicked.Clear();
    row.onIconClicked.Add(row, [this, &row] { ShowPlayerInfo(row); });
    row.Owner().SetActive(true);
    _active.emplace_back(row);
    Log::Info("Found friend with name: {}", displayName);
}

void FriendsList::SendGiftToPlayer(FriendProfile& row) {
    row.sendGiftButton->SetInteractable(false);
    _friends.SendGift(row.GetPlayerInfo().playFabId);
}

void FriendsList::ShowPlayerInfo(FriendProfile& row) {
    auto* card = GetScene().Find<PlayerInfoController>();
    if (!card) return;
    card->onFriendRemove.Clear();
    card->onFriendRemove.Add(row, [this, &row] {
        std::erase_if(_active, [&](const Handle<FriendProfile>& active) { return active.Get() == &row; });
        friendProfilePool->ReleaseAndDisable(row);
    });
    card->Open(row.GetPlayerInfo().playFabId);
}

void FriendsList::OnGiftFailed(const std::string& playFabId) {
    for (const Handle<FriendProfile>& row : _active) {
        if (!row || row->GetPlayerInfo().playFabId != playFabId) continue;
        row->sendGiftButton->SetInteractable(true);
        row->onSendGift.Clear();
        row->onSendGift.Add(*row, [this, &profile = *row] { SendGiftToPlayer(profile); });
    }
}

}  // namespace quellmor
