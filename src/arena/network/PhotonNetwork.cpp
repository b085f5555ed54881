/*
 * Keeps a map from view id to networked object in step with the room. Objects created here are
 * announced through the client, and those announced by other clients are built from the templates
 * registered under the same names. OnCreate hooks the client's events; OnUpdate pumps the client
 * and then streams the state of the views that this client owns. A template has to be registered
 * before an object of its name is created or announced. Leaving the room or losing the connection
 * destroys the objects in the map.
 */
#include "arena/network/PhotonNetwork.h"

#include <stdexcept>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace quellmor {

void PhotonNetwork::RegisterPrefab(const std::string& name, Object& parent, ObjectTemplate build) {
    // Both kinds of template share one map, so registering a name again replaces the earlier
    // template, whichever kind it was.
    _prefabs[name] = Prefab{parent, std::move(build), false};
}

void PhotonNetwork::RegisterScenePrefab(const std::string& name, Object& parent, ObjectTemplate build) {
    _prefabs[name] = Prefab{parent, std::move(build), true};
}

PhotonView& PhotonNetwork::Instantiate(const std::string& prefab, Vec2 position, bool scene) {
    if (!client || !client->InRoom()) throw std::logic_error("Instantiate " + prefab + " outside a room");
    const auto found = _prefabs.find(prefab);
    // Checked before anything is announced: OnSpawn on the receiving side drops an object whose
    // kind differs from its template's.
    if (found != _prefabs.end() && found->second.scene != scene)
        throw std::logic_error("The template " + prefab + " is not of that kind");
    const RoomObject object{.view = client->AllocateViewId(),
                            .prefab = prefab,
                            .scene = scene,
                            .owner = client->LocalActor(),
                            .position = {position.x, position.y, 0}};
    // Announced first: what the object's components send as they wake must reach the others after it.
    client->Spawn(object);
    return Create(object);
}

void PhotonNetwork::Destroy(PhotonView& view) {
    view.Owner().Destroy();
    Forget(view);
}

PhotonView* PhotonNetwork::Find(int viewId) const {
    const auto found = _views.find(viewId);
    // An entry can outlast its object; the handle then gives null, the same answer as for an
    // unknown id.
    return found == _views.end() ? nullptr : found->second.Get();
}

void PhotonNetwork::Forget(PhotonView& view) {
    const auto found = _views.find(view.viewId);
    // A view that has already left the map ends here, so Destroy followed by the view's own
    // OnDestroy sends one Despawn at most.
    if (found == _views.end() || found->second.Get() != &view) return;
    _views.erase(found);
    if (view.IsMine() && InRoom()) client->Despawn(view.viewId);
}

void PhotonNetwork::RaiseEvent(std::uint8_t code, const RoomValue& data, RoomTarget target) {
    if (client && client->InRoom()) {
        client->RaiseEvent(code, data, target);
    } else {
        Log::Warning("[PhotonNetwork] event {} outside a room is not sent", code);
    }
    // Local listeners hear the event even when no room was there to send it to; without a client
    // the sender is actor 0.
    if (target == RoomTarget::All) onEvent.Raise(code, data, LocalActor());
}

bool PhotonNetwork::InRoom() const {
    return client && client->InRoom();
}

int PhotonNetwork::LocalActor() const {
    return client ? client->LocalActor() : 0;
}

bool PhotonNetwork::IsMasterClient() const {
    return client && client->IsMasterClient();
}

const Room* PhotonNetwork::CurrentRoom() const {
    return client ? client->CurrentRoom() : nullptr;
}

int PhotonNetwork::MasterActor() const {
    const Room* room = CurrentRoom();
    return room ? room->masterActor : 0;
}

bool PhotonNetwork::ClaimMatchResult() {
    // The exchange returns the old flag and leaves it set: the first call gives true, later ones
    // false, until OnJoinedRoom clears it.
    return !std::exchange(_matchSettled, true);
}

bool FromMasterClient(const PhotonNetwork* network, std::string_view call, int sender) {
    // With a network but no client, the local actor and the master are both 0, so a call made
    // locally still passes.
    if (!network || sender == network->MasterActor()) return true;
    Log::Warning("[PhotonNetwork] dropped {} from actor {}: only the master client {} makes it", call, sender,
                 network->MasterActor());
    return false;
}

void PhotonNetwork::OnCreate() {
    // The client has to be in place by now: the subscriptions are made once, and without them
    // nothing it reports reaches the scene.
    if (!client) return;
    client->onJoinedRoom.Add(*this, &PhotonNetwork::OnJoinedRoom);
    client->onLeftRoom.Add(*this, &PhotonNetwork::OnLeftRoom);
    // A lost connection is cleaned up like an ordinary leave. If both are reported, the second
    // finds an empty map and does nothing.
    client->onDisconnected.Add(*this, [this](DisconnectCause) { OnLeftRoom(); });
    client->onSpawn.Add(*this, &PhotonNetwork::OnSpawn);
    client->onDespawn.Add(*this, &PhotonNetwork::OnDespawn);
    client->onRpc.Add(*this, &PhotonNetwork::OnRpc);
    client->onStream.Add(*this, &PhotonNetwork::OnStream);
    // The room's objects follow the master; the players' own stay with them.
    client->onMasterClientSwitched.Add(*this, [this](int actor) {
        // Changing the owner is enough: IsMine turns true on the new master's client, whose
        // OnUpdate then streams these views.
        for (const auto& [id, handle] : _views) {
            if (PhotonView* view = handle.Get(); view && view->scene) view->ownerActor = actor;
        }
    });
    client->onEvent.Add(*this, [this](std::uint8_t code, const RoomValue& data, int sender) {
        onEvent.RaiseIsolated(code, data, sender);
    });
}

void PhotonNetwork::OnUpdate(float) {
    if (!client) return;
    // Pumped before the room check, so the client also runs while it is outside a room.
    client->Pump();
    if (!client->InRoom() || sendRate <= 0) return;
    _sinceStream += GetEngine().time.realDelta;
    // With sendRate 10 a tick is due after 0.1 s. The timer restarts at zero and drops the
    // remainder, so frames of 0.04 s stream on every third one, each 0.12 s.
    if (_sinceStream < 1.0f / static_cast<float>(sendRate)) return;
    _sinceStream = 0;
    for (const auto& [id, handle] : _views) {
        PhotonView* view = handle.Get();
        if (!view || !view->IsMine()) continue;
        RoomValue data = view->WriteStream();
        // A view without living observers writes an empty array, and nothing is sent for it.
        if (!data.As<RoomValue::Array>().empty()) client->Stream(id, data);
    }
}

void PhotonNetwork::OnDestroy() {
    // Nothing networked outlives the scene: a reload leaves the room with it.
    if (client && (client->IsConnected() || client->IsConnecting())) client->Disconnect();
}

PhotonView& PhotonNetwork::Create(const RoomObject& object) {
    const auto prefab = _prefabs.find(object.prefab);
    // The entry can outlive the parent it builds under, so the handle is checked as well as the
    // name.
    if (prefab == _prefabs.end() || !prefab->second.parent)
        throw std::logic_error("No template for the networked object " + object.prefab);
    if (Find(object.view)) throw std::logic_error("The view " + std::to_string(object.view) + " exists already");
    PhotonView* created = nullptr;
    const ObjectTemplate& build = prefab->second.build;
    prefab->second.parent->Spawn([&](Object& made) {
        made.name = object.prefab;
        made.SetWorldPosition({object.position[0], object.position[1]});
        PhotonView& view = made.Add<PhotonView>();
        view.viewId = object.view;
        view.ownerActor = object.owner;
        view.scene = object.scene;
        view.prefab = object.prefab;
        view.network = *this;
        // Listed before the template runs, so that a component it adds can already look this view
        // up by its id.
        _views[object.view] = view;
        created = &view;
        build(made);
    });
    return *created;
}

// Create throws for an unknown template or a taken id. Both are tested here first, so that such an
// announcement from another client is logged and dropped instead.
void PhotonNetwork::OnSpawn(const RoomObject& object) {
    const auto prefab = _prefabs.find(object.prefab);
    if (prefab == _prefabs.end()) {
        Log::Warning("[PhotonNetwork] dropped view {} of actor {}: no template {}", object.view, object.owner,
                     object.prefab);
        return;
    }
    // A player cannot pass an object of theirs off as one of the room's, such as an arena.
    if (prefab->second.scene != object.scene) {
        Log::Warning("[PhotonNetwork] dropped view {} of actor {}: {} is a {} template", object.view, object.owner,
                     object.prefab, prefab->second.scene ? "scene" : "player's");
        return;
    }
    if (Find(object.view)) {
        Log::Warning("[PhotonNetwork] dropped view {}: it exists already", object.view);
        return;
    }
    Create(object);
}

void PhotonNetwork::OnDespawn(int viewId) {
    PhotonView* view = Find(viewId);
    if (!view) return;
    // Erased before the object is destroyed: the view's Forget then finds no entry and does not
    // send the removal out again.
    _views.erase(viewId);
    view->Owner().Destroy();
}

void PhotonNetwork::OnRpc(int viewId, const std::string& name, const RoomValue::Array& args, int sender) {
    PhotonView* view = Find(viewId);
    if (!view) {
        Log::Warning("[PhotonNetwork] dropped {} from actor {}: no view {}", name, sender, viewId);
        return;
    }
    view->Receive(name, args, sender);
}

void PhotonNetwork::OnStream(int viewId, const RoomValue& data, int sender) {
    PhotonView* view = Find(viewId);
    if (!view) {
        Log::Warning("[PhotonNetwork] dropped a stream from actor {}: no view {}", sender, viewId);
        return;
    }
    // For scene objects the owner moves with the master, so after a switch the new master's
    // streams pass and the old one's do not.
    if (sender != view->ownerActor) {
        Log::Warning("[PhotonNetwork] dropped a stream of view {} from actor {}, who does not own it", viewId,
                     sender);
        return;
    }
    view->ReadStream(data);
}

void PhotonNetwork::OnJoinedRoom() {
    _matchSettled = false;
    FlushLocalProperties();
}

void PhotonNetwork::FlushLocalProperties() {
    if (localProperties.empty() || !InRoom()) return;
    client->SetPlayerProperties(client->LocalActor(), localProperties);
    // Cleared once handed over, so a later join sends nothing until the table is filled again.
    localProperties.clear();
}

void PhotonNetwork::OnLeftRoom() {
    RemoveRoomObjects();
}

void PhotonNetwork::RemoveRoomObjects() {
    // The map is emptied before the walk because a destroyed view calls Forget. That call then
    // finds no entry, so it neither erases from the map being walked nor sends a Despawn.
    const auto views = std::move(_views);
    _views.clear();
    for (const auto& [id, handle] : views) {
        if (PhotonView* view = handle.Get()) view->Owner().Destroy();
    }
}

}  // namespace quellmor
