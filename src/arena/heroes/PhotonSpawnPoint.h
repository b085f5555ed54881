#pragma once

#include <cstdint>

#include "core/items/ItemLook.h"
#include "platform/engine/Object.h"

namespace quellmor {

class PhotonPlayerSpawner;

/// One place of the arena, with its side and the way its hero faces. An arena holds one per room place.
class PhotonSpawnPoint final : public Component {
public:
    /// Heroes of different team ids are enemies.
    std::int32_t teamId = 0;
    CharacterDirection characterDirection = CharacterDirection::Right;
    /// The avatar bound to the place, once it is built.
    Handle<PhotonPlayerSpawner> playerSpawner;
    /// The place's position in the arena's list, written when an avatar binds to it.
    std::int32_t index = 0;
    /// The marker of the place's side, put under each hero made there.
    ObjectTemplate teamMarkerTemplate;
};

/// The ring under a hero's feet in the colour of its side: 0 blue, 1 red, then gold and green.
ObjectTemplate TeamMarkerTemplate(std::int32_t teamId);

}  // namespace quellmor
