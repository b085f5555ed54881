#pragma once

#include <cstdint>
#include <string>

#include "core/items/ItemTypes.h"

namespace quellmor {

/// One gift in the recipient's queue on the game service. The sender and the sender's clock at sending tell one
/// gift from another, so a gift delivered twice is kept once.
struct FriendGiftEvent {
    std::string fromPlayFabId;
    InventoryItemReward reward;
    /// Unix milliseconds.
    std::int64_t time = 0;
    QUELLMOR_FIELDS(fromPlayFabId, reward, time)
};

/// Where gifts wait for their recipient: a queue named by the recipient, under one key.
namespace FriendGiftQueue {
inline constexpr const char* EntryName = "FriendGiftEvent";
inline std::string Key(const std::string& recipient) {
    return "friendGifts:" + recipient;
}
}  // namespace FriendGiftQueue

}  // namespace quellmor
