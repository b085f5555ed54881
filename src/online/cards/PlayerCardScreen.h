#pragma once

#include "platform/ui/Node.h"
#include "platform/ui/text/TextLayout.h"

namespace quellmor {

class GameServiceApi;
class OfflineGameService;
class PlayerInfoController;

/// The online status widget that rows of other players show, in their text style; its OnlineStatusComponent is
/// on the node.
ui::Node OnlineStatus(const TextStyle& style);

/// The card window, with the card cache and the presence service behind it, which go without the game service
/// when there is none.
PlayerInfoController& AddPlayerCardScreen(Object& parent, OfflineGameService& rules, GameServiceApi* gameService);

}  // namespace quellmor
