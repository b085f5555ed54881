#pragma once

#include "core/rules/OfflineGameService.h"
#include "online/feed/ChatController.h"

namespace quellmor {

/// Adds the feed of system messages over the bottom of the battlefield.
ChatController& AddSystemFeed(Object& parent, OfflineGameService& rules);

}  // namespace quellmor
