/*
 * Holds the saved records about friends: friendships with their score, gifts sent, and gifts
 * received with a status. Players are referred to by playFabId, and FriendState gathers the three
 * lists into one record.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/stats/ItemStat.h"
#include "core/stats/PlayerClass.h"

namespace quellmor {

QUELLMOR_ENUM(GiftStatus, New, Received);

/// The card that other players see.
struct PlayerInfo {
    std::string playFabId;
    std::string displayName;
    PlayerGender gender{};
    int stage = 0;
    int level = 0;
    std::vector<ItemStatDto> stats;
    /// Catalogue ids.
    std::vector<std::string> equipments;
    // A new member has to be named here as well to take part in the JSON record.
    QUELLMOR_FIELDS(playFabId, displayName, gender, stage, level, stats, equipments)
};

struct FriendshipData {
    std::string playFabId;
    std::int64_t score = 0;
    // A copy held by value, so it does not follow later changes of that player by itself.
    PlayerInfo playerInfo;
    QUELLMOR_FIELDS(playFabId, score, playerInfo)
};

struct FriendGift {
    std::string playFabId;
    InventoryItemReward reward;
    std::int64_t time = 0;
    QUELLMOR_FIELDS(playFabId, reward, time)
};

// Unlike a sent gift, a received one carries a status and the card of its sender.
struct FriendGiftWithStatus {
    std::string fromPlayFabId;
    InventoryItemReward reward;
    std::int64_t time = 0;
    GiftStatus status{};
    PlayerInfo playerInfo;
    QUELLMOR_FIELDS(fromPlayFabId, reward, time, status, playerInfo)
};

struct FriendState {
    std::vector<FriendshipData> friendshipDataList;
    std::vector<FriendGift> sentGifts;
    std::vector<FriendGiftWithStatus> receivedGifts;
    QUELLMOR_FIELDS(friendshipDataList, sentGifts, receivedGifts)
};

}  // namespace quellmor
