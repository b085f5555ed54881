#pragma once

#include <functional>
#include <string>

#include "platform/json/Json.h"

namespace quellmor {

/// A message heard on a channel of the game service.
struct ChannelMessage {
    std::string channel;
    /// Null when the message carried none.
    Json payload;
};

/// What the feed needs of the game service's channels: to hear the player's own one, and to tell a friend of a
/// gift on theirs. The game service's client provides it; until it is bound the feed shows only the game's lines.
class PersonalChannel {
public:
    virtual ~PersonalChannel() = default;

    virtual void AddChannelListener(const std::string& channel,
                                    std::function<void(const ChannelMessage&)> listener) = 0;
    virtual void Publish(const std::string& channel, Json payload) = 0;
};

}  // namespace quellmor
