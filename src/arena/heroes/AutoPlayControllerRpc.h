#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace quellmor {

class PhotonPlayerSpawner;

/// Carries the local player's auto-play switch to the copies of their hero, and publishes it again so that a
/// hero made later starts with it.
class AutoPlayControllerRpc final : public Component {
public:
    static constexpr std::string_view AutoPlayRpcName = "AutoPlayRpc";

    Handle<PhotonPlayerSpawner> playerSpawner;

    void SendAutoPlay(bool isOn);
    void AutoPlayRpc(bool isOn);

    void OnCreate() override;
};

}  // namespace quellmor
