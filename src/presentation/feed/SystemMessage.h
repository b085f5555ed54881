#pragma once

#include <string>

#include "core/config/SocialConfiguration.h"
#include "core/items/Item.h"

namespace quellmor {

/// One line of the system feed over the battlefield: what the game itself tells the player.
struct SystemMessage {
    SystemMessageType type{};
    /// The item's, for the item lines.
    Quality quality{};
    std::string localizedNameKey;
    /// The sender's display name, for a gift.
    std::string from;
    /// The level that an upgrade reached.
    int level = 0;

    static SystemMessage ItemUpgradeMessage(const Item& item);
    static SystemMessage ItemFusedMessage(const Item& item);
    static SystemMessage GiftReceivedMessage(std::string from);
};

/// The feed that shows the lines. The online layer provides it and the app binds it; until then a feature that
/// holds it in a Binding writes nothing.
class SystemMessageFeed {
public:
    virtual ~SystemMessageFeed() = default;

    virtual void AddSystemMessage(const SystemMessage& message) = 0;
};

}  // namespace quellmor
