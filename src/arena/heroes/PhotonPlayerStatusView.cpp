#include "arena/heroes/PhotonPlayerStatusView.h"

#include "arena/heroes/PhotonPlayerSpawner.h"
#include "platform/base/Log.h"

namespace quellmor {

void PhotonPlayerStatusView::OnCreate() {
    Owner().Require<PhotonView>().Observe(*this, *this);
}

PhotonPlayerSpawner& PhotonPlayerStatusView::Spawner() {
    if (!_photonPlayerSpawner) _photonPlayerSpawner = Owner().Require<PhotonPlayerSpawner>();
    return *_photonPlayerSpawner;
}

RoomValue PhotonPlayerStatusView::WriteStream() {
    const PlayerAI* copy = Spawner().playerAI.Get();
    return static_cast<std::int32_t>(copy ? copy->stats.status : AliveStatus::Dead);
}

// The owner decides whether its hero lives, with two exceptions, as each game brings a fallen hero back on its own
// clock: a copy that has already taken its death blow here is not raised by a tick sent before the owner took it,
// and a copy made here before the owner made its own is not felled by a tick that still tells of the fallen one.
void PhotonPlayerStatusView::ReadStream(const RoomValue& data) {
    PlayerAI* copy = Spawner().playerAI.Get();
    if (!copy) return;
    if (!data.Is<std::int32_t>() || data.As<std::int32_t>() < 0 || data.As<std::int32_t>() > 1) {
        Log::Warning("[PhotonPlayerStatusView] Dropped a status that is not one");
        return;
    }
    const auto status = static_cast<AliveStatus>(data.As<std::int32_t>());
    if (status == AliveStatus::Alive && copy->stats.health > 0) _toldAlive = *copy;
    if (status == AliveStatus::Dead && _toldAlive.Get() != copy) return;
    if (status == copy->stats.status) return;
    if (status == AliveStatus::Alive && copy->stats.health <= 0) return;
    copy->stats.status = status;
    Log::Info("[PhotonKillInterceptor] onAliveStatusChanged");
    copy->onAliveStatusChanged.Raise(status);
}

}  // namespace quellmor
