#pragma once

#include <functional>
#include <string>

#include "core/util/Singleton.h"
#include "online/cards/PlayerInfoController.h"
#include "online/gameservice/GameServiceApi.h"
#include "platform/accounts/PlayerRecords.h"

namespace quellmor {

class OfflineGameService;

/// The friend list and the daily gifts between friends. The list lives in the saved state and follows the
/// player's friends on the account service; a gift goes into the recipient's queue on the game service, and is
/// counted as sent only once the service has stored it. At most one gift a day goes to each friend (the screens
/// see to that) and at most maxGiftsCount in all.
class FriendService final : public Singleton<FriendService>, public FriendRemoval {
public:
    using FriendsResult = GetFriendsListRequest::Result;

    explicit FriendService(OfflineGameService& rules) : _rules(rules) {}

    /// None in a scene without the game service: then no gift goes out.
    Handle<GameServiceApi> gameServiceApi;

    /// Raised with the friend's id when the game service refused to store a gift, so the screens may offer it
    /// again.
    Event<const std::string&> onGiftFailed;

    bool IsFriend(const std::string& playFabId) const override;
    /// Whether a gift went to that player since the last daily reset.
    bool HasSentGiftToFriend(const std::string& playFabId) const;
    /// The account service's friend list; the answer never reaches a departed owner.
    void GetFriends(const Tracked& owner, std::function<void(const FriendsResult&)> onResult);
    /// Befriends the card's player. The callers check the limit.
    void AddFriend(const PlayerInfo& card);
    void RemoveFriend(const std::string& playFabId) override;
    /// The friend's entry, made with no score and no card when there is none.
    FriendshipData& GetFriendShipData(const std::string& playFabId);
    /// The gift that a friendship of that score earns: the first grade whose range holds it, else the default.
    InventoryItemReward GetGiftGrantItem(const FriendshipData& friendship) const;
    /// Whether the game gives that reward as a gift at all; any other reward that arrives is forged or stale.
    bool IsConfiguredGift(const InventoryItemReward& reward) const;
    void SendGift(const std::string& friendPlayFabId);

private:
    void OnGiftSaved(const SaveQueueDataResponse& response, const std::string& friendPlayFabId,
                     const InventoryItemReward& reward, std::int64_t time);
    FriendState& State() const;

    OfflineGameService& _rules;
};

}  // namespace quellmor
