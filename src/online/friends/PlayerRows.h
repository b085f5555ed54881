#pragma once

#include "core/pools/AbstractPool.h"
#include "online/cards/OnlineStatusComponent.h"
#include "online/cards/PlayerInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"

namespace quellmor {

/// A row that shows another player's card: the avatar, which opens the full card, the name, level and stage, and
/// whether the player is online.
class PlayerRow : public Component {
public:
    Handle<Image> avatarIcon;
    Handle<Button> iconButton;
    Handle<Label> nameView;
    /// Two arguments: level and stage.
    Handle<LocalizedText> descriptionView;
    Handle<OnlineStatusComponent> onlineStatusComponent;

    Event<> onIconClicked;

    const PlayerInfo& GetPlayerInfo() const { return _playerInfo; }
    /// Fills the row and asks for the player's presence.
    void SetPlayerInfo(PlayerInfo card);

    void OnCreate() override;
    void OnDestroy() override;

private:
    PlayerInfo _playerInfo;
};

/// A friend, with the day's gift to send.
class FriendProfile final : public PlayerRow {
public:
    Handle<Button> sendGiftButton;
    Event<> onSendGift;

    void OnCreate() override;
    void OnDestroy() override;
};

/// A player to befriend, from the top of the stage leaderboard.
class InviteFriendComponent final : public PlayerRow {
public:
    Handle<Button> addFriendButton;
    Event<> onAddFriend;

    void OnCreate() override;
    void OnDestroy() override;
};

class FriendProfilePool final : public AbstractPool<FriendProfile> {};
class InviteFriendComponentPool final : public AbstractPool<InviteFriendComponent> {};

}  // namespace quellmor
