/*
 * Turns the loosely typed arguments of a remote call into checked values and guards who may make
 * such a call. OnRelayCall wraps a relay's handler: it first compares the sender with the view's
 * owner, then runs the handler, which pulls its arguments through the Wire readers. A reader
 * reports bad input by throwing a RoomValueError, which travels up through the handler to the
 * wrapper and ends that one call.
 */
#include "arena/heroes/RelayWire.h"

#include <cmath>

#include "arena/heroes/ActionRelays.h"
#include "arena/heroes/PhotonViewInstances.h"
#include "platform/base/Log.h"
#include "platform/engine/Object.h"

namespace quellmor {
namespace {

const RoomValue& At(const RoomValue::Array& args, std::size_t at) {
    if (at >= args.size()) throw RoomValueError("argument " + std::to_string(at) + " is missing");
    return args[at];
}

float Finite(float value) {
    if (!std::isfinite(value)) throw RoomValueError("a number is not finite");
    return value;
}

}  // namespace

namespace Wire {

std::int32_t Int(const RoomValue::Array& args, std::size_t at) {
    return At(args, at).As<std::int32_t>();
}

std::int64_t Long(const RoomValue::Array& args, std::size_t at) {
    return At(args, at).As<std::int64_t>();
}

bool Bool(const RoomValue::Array& args, std::size_t at) {
    return At(args, at).As<bool>();
}

float Float(const RoomValue::Array& args, std::size_t at) {
    return Finite(At(args, at).As<float>());
}

const std::string& Text(const RoomValue::Array& args, std::size_t at) {
    return At(args, at).As<std::string>();
}

Vec2 Position(const RoomValue& value) {
    const RoomVector& vector = value.As<RoomVector>();
    // The third coordinate is checked too although FromRoomVector discards it, so {1, 2, NaN} is
    // refused rather than read as {1, 2}.
    for (const float coordinate : vector) Finite(coordinate);
    return FromRoomVector(vector);
}

Vec2 Position(const RoomValue::Array& args, std::size_t at) {
    return Position(At(args, at));
}

CharacterDirection Direction(const RoomValue::Array& args, std::size_t at) {
    return ReadDirection(At(args, at));
}

const RoomValue::Array& List(const RoomValue::Array& args, std::size_t at) {
    return At(args, at).As<RoomValue::Array>();
}

void Count(const RoomValue::Array& args, std::size_t count) {
    if (args.size() != count)
        throw RoomValueError(std::to_string(args.size()) + " arguments where " + std::to_string(count) + " belong");
}

// Looks the id up itself instead of calling CharacterOf, whose std::out_of_range would pass by the
// catch in OnRelayCall; thrown as a RoomValueError, an unknown id costs just this call.
BaseCharacter* Character(const PhotonViewInstances& maps, std::int32_t viewId) {
    const auto found = maps.ViewIdToCharacterMap.find(viewId);
    if (found == maps.ViewIdToCharacterMap.end()) throw RoomValueError("unknown view " + std::to_string(viewId));
    return found->second.Get();
}

}  // namespace Wire

RoomVector ToRoomVector(Vec2 position) {
    return {position.x, position.y, 0};
}

Vec2 FromRoomVector(const RoomVector& vector) {
    return {vector[0], vector[1]};
}

CharacterDirection ReadDirection(const RoomValue& value) {
    const std::int32_t number = value.As<std::int32_t>();
    // Checked before the cast, as the enum would take a number such as -1 without complaint.
    if (number < 0 || number > static_cast<std::int32_t>(CharacterDirection::Bottom))
        throw RoomValueError("no direction " + std::to_string(number));
    return static_cast<CharacterDirection>(number);
}

void OnRelayCall(Component& owner, std::string_view name, std::function<void(const RoomValue::Array&)> handler) {
    PhotonView& view = owner.Owner().Require<PhotonView>();
    // The closure keeps its own copy of the name, since the text behind the caller's string_view
    // need not outlive this function.
    view.OnRpc(owner, std::string(name),
               [name = std::string(name), handle = Handle<PhotonView>(view), handler = std::move(handler)](
                   const RoomValue::Array& args, int senderActor) {
                   if (!handle) return;
                   if (senderActor != handle->ownerActor) {
                       Log::Warning("[{}] Dropped a call on view {} from actor {}, who does not own it", name,
                                    handle->viewId, senderActor);
                       return;
                   }
                   try {
                       // An exception of another type passes through to whoever delivers the call.
                       // Nothing is rolled back on a throw either, so a handler has to read its
                       // arguments before it changes state.
                       handler(args);
                   } catch (const RoomValueError& error) {
                       Log::Warning("[{}] Dropped a call on view {} from actor {}: {}", name, handle->viewId,
                                    senderActor, error.what());
                   }
               });
}

}  // namespace quellmor
