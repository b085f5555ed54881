#pragma once

#include "arena/network/PhotonView.h"

namespace quellmor {

class PhotonPlayerSpawner;

/// Streams whether the hero lives from its owner to the others, whose copies take the owner's word for it.
class PhotonPlayerStatusView final : public Component, public StreamObserver {
public:
    RoomValue WriteStream() override;
    void ReadStream(const RoomValue& data) override;

    void OnCreate() override;

private:
    PhotonPlayerSpawner& Spawner();

    Handle<PhotonPlayerSpawner> _photonPlayerSpawner;
};

}  // namespace quellmor
