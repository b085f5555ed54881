#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "arena/network/PhotonView.h"
#include "core/util/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/rooms/RoomClient.h"

namespace quellmor {

/// The scene's side of the room service: it pumps the client once a frame, creates the networked objects that
/// other clients announce from the templates registered under their names, routes remote calls and streams to
/// their views, and raises the room's events. Everything of the arena that speaks to the room service goes
/// through it, besides the connection and room handlers.
class PhotonNetwork final : public Singleton<PhotonNetwork> {
public:
    /// Set by the app before the game loads; none in a scene without the room service.
    RoomClient* client = nullptr;
    /// What `PhotonConnectHandler` connects with: the endpoint and the ticket.
    RoomClientOptions connectionSettings;
    /// Stream ticks per second.
    int sendRate = 10;
    /// The local player's table while outside a room: sent as one update right after the next join, before the
    /// join is reported to anyone else.
    RoomTable localProperties;

    /// Players' objects created under that name are built by the template as children of `parent`.
    void RegisterPrefab(const std::string& name, Object& parent, ObjectTemplate build);
    /// The same for scene objects. A template builds objects of its own kind only.
    void RegisterScenePrefab(const std::string& name, Object& parent, ObjectTemplate build);

    /// Creates the object here and announces it; its view is this client's. Throws outside a room.
    PhotonView& Instantiate(const std::string& prefab, Vec2 position, bool scene = false);
    /// Removes the object here and, when this client owns it, on the others.
    void Destroy(PhotonView& view);
    /// None when no object of that view id exists here.
    PhotonView* Find(int viewId) const;
    /// Sends `localProperties` once the client is in a room, and forgets them.
    void FlushLocalProperties();
    /// Called by a view that is destroyed: it leaves the list, and the others lose it when it was this client's.
    void Forget(PhotonView& view);

    /// Sends to the others; with `All`, `onEvent` is also raised here at once, before this returns.
    void RaiseEvent(std::uint8_t code, const RoomValue& data, RoomTarget target);
    /// Code, content, sender's actor.
    Event<std::uint8_t, const RoomValue&, int> onEvent;

    bool InRoom() const;
    int LocalActor() const;
    bool IsMasterClient() const;
    /// The room's master client, 0 outside a room.
    int MasterActor() const;
    /// True once for each stay in a room: what settles a match asks it first, so that one match is settled once
    /// here, however many objects carry a result.
    bool ClaimMatchResult();
    const Room* CurrentRoom() const;

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    struct Prefab {
        Handle<Object> parent;
        ObjectTemplate build;
        bool scene = false;
    };

    PhotonView& Create(const RoomObject& object);
    void OnSpawn(const RoomObject& object);
    void OnDespawn(int view);
    void OnRpc(int view, const std::string& name, const RoomValue::Array& args, int sender);
    void OnStream(int view, const RoomValue& data, int sender);
    void OnJoinedRoom();
    void OnLeftRoom();
    void RemoveRoomObjects();

    std::map<std::string, Prefab, std::less<>> _prefabs;
    std::map<int, Handle<PhotonView>> _views;
    float _sinceStream = 0;
    bool _matchSettled = false;
};

/// Whether a call that only the master client makes came from it; one from anyone else is logged and refused. A
/// scene without the room service has nobody to check against.
bool FromMasterClient(const PhotonNetwork* network, std::string_view call, int sender);

}  // namespace quellmor
