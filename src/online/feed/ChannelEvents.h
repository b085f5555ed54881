#pragma once

#include <optional>

#include "online/feed/PersonalChannel.h"
#include "online/gameservice/GameServiceMessages.h"

namespace quellmor {

/// The kind of a channel message, from the "type" of its payload: a number, or a text that holds one, as other
/// versions of the game write it. None when the payload has none that this game knows.
std::optional<GlobalEventType> ChannelEventType(const Json& payload);

/// A value of a payload as text: a text as it is, anything else as its JSON.
std::string PayloadText(const Json& value);

}  // namespace quellmor
