#pragma once

#include <string_view>

namespace quellmor {

class Object;
class PhotonNetwork;
struct GameState;

/// The name under which the networked hero is created.
inline constexpr std::string_view PhotonPlayerResourceName = "PhotonPlayer";

/// Registers the networked hero's template: the stage hero with its relays, interceptors and status stream. Its
/// avatars are made in `field`, where the heroes live.
void AddPhotonPlayer(PhotonNetwork& network, Object& field, GameState& state);

}  // namespace quellmor
