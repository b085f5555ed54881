/*
 * Carries messages between the components of one networked object and its copies on the other
 * clients. Remote calls go out through the network's client and come in through Receive, which
 * finds the handler by name. State travels as one array holding a value for each living observer,
 * written and read in the same order. Handlers and observers are kept with a lifetime, so those
 * whose owner is gone are passed over.
 */
#include "arena/network/PhotonView.h"

#include "arena/network/PhotonNetwork.h"
#include "platform/base/Log.h"

namespace quellmor {

bool PhotonView::IsMine() const {
    // Actor 0 means no owner; without this test an unowned view would count as local when there is
    // no client and LocalActor is 0.
    return network && ownerActor != 0 && ownerActor == network->LocalActor();
}

void PhotonView::OnRpc(const Tracked& owner, const std::string& name, RpcHandler handler) {
    _handlers[name] = Handler{owner.Life(), std::move(handler)};
}

void PhotonView::Rpc(const std::string& name, RoomTarget target, RoomValue::Array args) {
    RoomClient* client = network ? network->client : nullptr;
    if (client && client->InRoom()) {
        client->Rpc(viewId, name, args, target);
    } else {
        Log::Warning("[PhotonView] {} on view {} outside a room is not sent", name, viewId);
    }
    if (target == RoomTarget::All) Receive(name, args, network ? network->LocalActor() : ownerActor);
}

void PhotonView::Receive(const std::string& name, const RoomValue::Array& args, int senderActor) {
    const auto found = _handlers.find(name);
    if (found == _handlers.end() || !found->second.life.Alive()) {
        Log::Warning("[PhotonView] dropped {} on view {} from actor {}: nothing here answers it", name, viewId,
                     senderActor);
        return;
    }
    // Keep the handler alive through the call, which may replace it.
    const RpcHandler call = found->second.call;
    // Only a RoomValueError, such as one from an argument of the wrong type, is dropped here;
    // other exceptions pass through to the caller.
    try {
        call(args, senderActor);
    } catch (const RoomValueError& error) {
        Log::Warning("[PhotonView] dropped {} on view {} from actor {}: {}", name, viewId, senderActor,
                     error.what());
    }
}

void PhotonView::Observe(StreamObserver& observer, const Tracked& life) {
    _observers.push_back({&observer, life.Life()});
}

RoomValue PhotonView::WriteStream() {
    RoomValue::Array values;
    for (const Observer& observer : _observers) {
        if (observer.life.Alive()) values.push_back(observer.observer->WriteStream());
    }
    return values;
}

void PhotonView::ReadStream(const RoomValue& data) {
    try {
        const auto& values = data.As<RoomValue::Array>();
        std::size_t next = 0;
        for (const Observer& observer : _observers) {
            if (!observer.life.Alive()) continue;
            // Values are matched by position. Observers before the missing value have already read
            // theirs when this throws, and surplus values are ignored.
            if (next == values.size()) throw RoomValueError("too few values");
            observer.observer->ReadStream(values[next++]);
        }
    } catch (const RoomValueError& error) {
        Log::Warning("[PhotonView] dropped the stream of view {}: {}", viewId, error.what());
    }
}

void PhotonView::OnDestroy() {
    if (network) network->Forget(*this);
}

}  // namespace quellmor
