#pragma once

#include <vector>

#include "core/pools/AbstractPool.h"
#include "core/util/Binding.h"
#include "online/friends/FriendService.h"
#include "platform/ui/controls/Control.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/text/LocalizedText.h"
#include "progression/views/InventoryItem.h"

namespace quellmor {

/// One received gift: who sent it and when, what it holds, and the buttons to claim it and to send one back.
class FriendGiftLogComponent final : public Component {
public:
    /// One argument: the sender's name.
    Handle<LocalizedText> text;
    Handle<Label> timeView;
    Handle<InventoryItem> rewardView;
    Handle<Button> receiveButton;
    Handle<Button> sendGiftButton;

    Event<> onReceive;
    Event<> onSendGift;

    const FriendGiftWithStatus& GetFriendGiftWithStatus() const { return _friendGiftWithStatus; }
    /// Fills the row; the sender's name shows once their card is found.
    void SetFriendGiftWithStatus(const FriendGiftWithStatus& gift);

    void OnCreate() override;
    void OnDestroy() override;

private:
    FriendGiftWithStatus _friendGiftWithStatus;
};

class FriendGiftLogComponentPool final : public AbstractPool<FriendGiftLogComponent> {};

/// The gift log: every gift the player has received, newest first, to claim once each and to answer with a gift.
/// It fills again whenever it shows.
class FriendGiftLogController final : public Component {
public:
    FriendGiftLogController(OfflineGameService& rules, FriendService& friends) : _rules(rules), _friends(friends) {}

    Handle<FriendGiftLogComponentPool> pool;
    /// Shown while there are no gifts at all.
    Handle<Object> emptyState;
    Binding<RewardsWindow> rewardsController;

    const std::vector<Handle<FriendGiftLogComponent>>& Components() const { return _components; }

    void ReceiveGift(FriendGiftLogComponent& row);
    void SendGiftToPlayer(FriendGiftLogComponent& row);

    void OnEnable() override;

private:
    void OnSenderCard(const FriendGiftWithStatus& gift, const PlayerInfo& card);
    /// The gift in the saved list, which rows only copy.
    FriendGiftWithStatus* Saved(const FriendGiftWithStatus& gift) const;
    /// None for an item that the catalogue lacks.
    ItemPtr RewardItem(const InventoryItemReward& reward) const;
    void ReleaseRows();
    /// The rows in the saved list's order, newest first, whatever order the cards came in.
    void OrderRows();

    OfflineGameService& _rules;
    FriendService& _friends;
    std::vector<Handle<FriendGiftLogComponent>> _components;
    /// Counts the fills: a card asked for by an earlier one would show its gift twice.
    int _fill = 0;
};

}  // namespace quellmor
