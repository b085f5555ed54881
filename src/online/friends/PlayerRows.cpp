/*
 * Puts a player's card into the views of a row and passes button clicks on as the row's own
 * events, so that a list can clear and refill those events while the button handlers from OnCreate
 * stay.
 */
#include "online/friends/PlayerRows.h"

#include "core/text/TextFormat.h"
#include "progression/level/UserInfoController.h"

namespace quellmor {

void PlayerRow::SetPlayerInfo(PlayerInfo card) {
    _playerInfo = std::move(card);
    onlineStatusComponent->SetPlayFabId(_playerInfo.playFabId);
    // Names are the players' own words, never markup.
    nameView->SetPlainText(_playerInfo.displayName);
    descriptionView->SetArgs({FormatText("{0}", {_playerInfo.level}), FormatText("{0}", {_playerInfo.stage})});
    if (const auto* level = GetScene().Find<UserInfoController>()) {
        const auto gender = static_cast<std::size_t>(_playerInfo.gender);
        // A gender beyond the list falls back to the first picture: with 2 avatars, 5 becomes 0.
        // The list must hold at least one, or at() throws.
        avatarIcon->SetPicture(level->avatars.at(gender < level->avatars.size() ? gender : 0));
    }
}

void PlayerRow::OnCreate() {
    iconButton->onClick.Add(*this, [this] { onIconClicked.Raise(); });
}

void PlayerRow::OnDestroy() {
    onIconClicked.Clear();
}

void FriendProfile::OnCreate() {
    // The base call wires the avatar button, which this override would otherwise leave without a
    // handler.
    PlayerRow::OnCreate();
    sendGiftButton->onClick.Add(*this, [this] { onSendGift.Raise(); });
}

void FriendProfile::OnDestroy() {
    PlayerRow::OnDestroy();
    onSendGift.Clear();
}

void InviteFriendComponent::OnCreate() {
    PlayerRow::OnCreate();
    addFriendButton->onClick.Add(*this, [this] { onAddFriend.Raise(); });
}

void InviteFriendComponent::OnDestroy() {
    PlayerRow::OnDestroy();
    onAddFriend.Clear();
}

}  // namespace quellmor
