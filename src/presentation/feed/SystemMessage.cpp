/*
 * Builds feed lines from an item or a sender's name, filling just the fields that each type of
 * line uses and leaving the rest at their defaults.
 */
#include "presentation/feed/SystemMessage.h"

namespace quellmor {

SystemMessage SystemMessage::ItemUpgradeMessage(const Item& item) {
    return {.type = SystemMessageType::ItemUpgradeMessage,
            .quality = item.quality,
            .localizedNameKey = item.localizedNameKey,
            .level = item.level};
}

// The level stays 0, since a fusion line carries none.
SystemMessage SystemMessage::ItemFusedMessage(const Item& item) {
    return {.type = SystemMessageType::ItemFusedMessage,
            .quality = item.quality,
            .localizedNameKey = item.localizedNameKey};
}

SystemMessage SystemMessage::GiftReceivedMessage(std::string from) {
    return {.type = SystemMessageType::GiftReceived, .from = std::move(from)};
}

}  // namespace quellmor
