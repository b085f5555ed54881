#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "arena/network/PhotonView.h"
#include "core/items/ItemLook.h"
#include "platform/base/Geometry.h"

namespace quellmor {

class BaseCharacter;
class PhotonViewInstances;

/// How the relays read what arrives. Every reader throws a `RoomValueError` for a value of the wrong kind or a
/// number that is not finite, and `OnRelayCall` turns that into a warning and drops the call.
namespace Wire {

std::int32_t Int(const RoomValue::Array& args, std::size_t at);
std::int64_t Long(const RoomValue::Array& args, std::size_t at);
bool Bool(const RoomValue::Array& args, std::size_t at);
float Float(const RoomValue::Array& args, std::size_t at);
const std::string& Text(const RoomValue::Array& args, std::size_t at);
Vec2 Position(const RoomValue& value);
Vec2 Position(const RoomValue::Array& args, std::size_t at);
CharacterDirection Direction(const RoomValue::Array& args, std::size_t at);
const RoomValue::Array& List(const RoomValue::Array& args, std::size_t at);
/// Throws unless exactly that many arguments came.
void Count(const RoomValue::Array& args, std::size_t count);
/// The hero copy that the view id names here; none when it is gone. An unknown view id throws.
BaseCharacter* Character(const PhotonViewInstances& maps, std::int32_t viewId);

}  // namespace Wire

/// Receives the call of that name on the object's view while `owner` lives. A call from anyone but the object's
/// owner, or with arguments that the handler cannot read, is dropped with a warning.
void OnRelayCall(Component& owner, std::string_view name, std::function<void(const RoomValue::Array&)> handler);

}  // namespace quellmor
