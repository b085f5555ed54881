#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rooms/RoomClient.h"

namespace quellmor {

class PhotonNetwork;

/// A component whose state the object's owner streams to the other clients, at the network's send rate.
class StreamObserver {
public:
    virtual ~StreamObserver() = default;
    /// On the owner's client.
    virtual RoomValue WriteStream() = 0;
    /// On every other client, with what the owner wrote.
    virtual void ReadStream(const RoomValue& data) = 0;
};

/// What makes an object networked: it exists on every client of the room under one view id, which names it in
/// messages. The network adds it before the object's template runs, so every component of the object finds its
/// view id and owner when it wakes.
class PhotonView final : public Component {
public:
    using RpcHandler = std::function<void(const RoomValue::Array& args, int senderActor)>;

    int viewId = 0;
    /// The actor who created the object; for a scene object, the master client.
    int ownerActor = 0;
    /// A scene object belongs to the room; a player's object answers only to its owner.
    bool scene = false;
    std::string prefab;
    Handle<PhotonNetwork> network;

    /// The object was created by this client.
    bool IsMine() const;

    /// Receives the remote call of that name on this object while `owner` lives. One handler per name.
    void OnRpc(const Tracked& owner, const std::string& name, RpcHandler handler);
    /// Sends the call to the others; with `All` it also runs here at once, before this returns.
    void Rpc(const std::string& name, RoomTarget target, RoomValue::Array args = {});
    /// Called by the network for a call that arrived; an unknown name is logged and dropped.
    void Receive(const std::string& name, const RoomValue::Array& args, int senderActor);

    /// Streamed in the order observed; the owner writes them all as one array.
    void Observe(StreamObserver& observer, const Tracked& life);
    RoomValue WriteStream();
    void ReadStream(const RoomValue& data);

    void OnDestroy() override;

private:
    struct Handler {
        Lifetime life;
        RpcHandler call;
    };
    struct Observer {
        StreamObserver* observer;
        Lifetime life;
    };

    std::map<std::string, Handler, std::less<>> _handlers;
    std::vector<Observer> _observers;
};

}  // namespace quellmor
