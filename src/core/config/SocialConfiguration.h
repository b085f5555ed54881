/*
 * Records for gifts between friends and for the look and wording of chat messages.
 */
#pragma once

#include <string>
#include <vector>

#include "core/items/ItemTypes.h"
#include "core/util/Ranges.h"

namespace quellmor {

QUELLMOR_ENUM(SystemMessageType, ItemUpgradeMessage, ItemFusedMessage, GiftReceived);

struct FriendGiftGrantItem {
    Range scoreRange;
    InventoryItemReward reward;
    QUELLMOR_FIELDS(scoreRange, reward)
};

struct FriendsConfiguration {
    int maxCount = 0;
    int maxGiftsCount = 0;
    int scoreUpdate = 0;
    InventoryItemReward defaultGrantItem;
    std::vector<FriendGiftGrantItem> grantItems;
    QUELLMOR_FIELDS(maxCount, maxGiftsCount, scoreUpdate, defaultGrantItem, grantItems)
};

// GetChatQualityColor falls back to grey for a quality without an entry, so the list may be
// partial.
struct QualityColor {
    Quality quality{};
    /// Six hexadecimal digits.
    std::string colorRgb;
    QUELLMOR_FIELDS(quality, colorRgb)
};

// A type without an entry yields an empty key from GetChatMessageLocalizedType.
struct SystemMessageLocalizedMessage {
    SystemMessageType type{};
    std::string localizedTextKey;
    QUELLMOR_FIELDS(type, localizedTextKey)
};

}  // namespace quellmor
