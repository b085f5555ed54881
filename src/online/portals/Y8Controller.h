#pragma once

#include "platform/engine/Object.h"
#include "platform/portals/Y8Portal.h"

namespace quellmor {

struct GameState;

/// Ties the game to a visitor's account on the Y8 portal. Only a build for that portal would call Connect.
class Y8Controller final : public Component {
public:
    Y8Controller(GameState& gameState, Y8Portal& portal) : _gameState(gameState), _portal(portal) {}

    /// "Y8[pid]:deviceId", once the visitor is logged in.
    Event<const std::string&> onIdentified;

    /// Waits for the portal, logs the visitor in and takes their nickname for the hero's name.
    void Connect() { StartRoutine(InitY8()); }
    void OnDeleteData();

private:
    Routine InitY8();
    void ProcessLogin(Y8Portal::Entry entry);
    void GetY8DeviceId(const std::string& pid);

    GameState& _gameState;
    Y8Portal& _portal;
};

/// The objects that a build for the CrazyGames portal leaves out.
struct CrazyGamesConfigurationController final : Component {
    std::vector<Handle<Object>> disabledObjects;
};

}  // namespace quellmor
