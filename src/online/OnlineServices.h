#pragma once

#include <string>

#include "online/BuildSettings.h"
#include "platform/rooms/RoomClient.h"

namespace quellmor {

class CrashReporter;
class GoogleSignIn;
class XsollaLogin;
class Y8Portal;
struct AdsServices;
struct GameServiceApiSettings;
struct PurchaseServices;

/// The outside services of this layer, besides the account service that the rules carry. They outlive the scene.
struct OnlineServices {
    const BuildSettings& build;
    GoogleSignIn& google;
    XsollaLogin& xsolla;
    CrashReporter& crashReporter;
    Y8Portal& y8;
    /// None in a scene without advertisements.
    const AdsServices* ads = nullptr;
    /// The server that the game talks to, such as "http://127.0.0.1:8080"; empty in a scene without one.
    std::string serverUrl;
    /// None in a scene without the game service.
    const GameServiceApiSettings* gameService = nullptr;
    /// None in a scene that sells nothing for real money.
    const PurchaseServices* purchases = nullptr;
    /// The room service's client and what it connects with; none in a scene without the arenas.
    RoomClient* rooms = nullptr;
    RoomClientOptions roomsConnection;
};

}  // namespace quellmor
