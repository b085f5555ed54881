#pragma once

#include "arena/network/PhotonView.h"

namespace quellmor {

class PhotonPlayerSpawner;
class PlayerAI;

/// Streams whether the hero lives from its owner to the others, whose copies take the owner's word for it.
class PhotonPlayerStatusView final : public Component, public StreamObserver {
public:
    RoomValue WriteStream() override;
    void ReadStream(const RoomValue& data) override;

    void OnCreate() override;

private:
    PhotonPlayerSpawner& Spawner();

    Handle<PhotonPlayerSpawner> _photonPlayerSpawner;
    /// The copy that the owner's stream has told of as standing; until it has, the owner has not made it yet.
    Handle<PlayerAI> _toldAlive;
};

}  // namespace quellmor
