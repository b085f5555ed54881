#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace quellmor {

class GameServiceApi;
class GlobalNotificationsController;
class OfflineGameService;
class RouletteController;
struct GameServiceApiSettings;

/// The notices of other players' roulette wins, over the field and the windows. The game service, its
/// settings and the server are none and empty without it.
GlobalNotificationsController& AddGlobalNotifications(Object& parent, OfflineGameService& rules,
                                                      RouletteController& roulette, GameServiceApi* gameService,
                                                      const GameServiceApiSettings* settings,
                                                      const std::string& serverUrl);

}  // namespace quellmor
