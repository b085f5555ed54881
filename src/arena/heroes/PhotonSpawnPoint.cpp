#include "arena/heroes/PhotonSpawnPoint.h"

#include <array>
#include <string>

#include "platform/world/Sprite.h"

namespace quellmor {

ObjectTemplate TeamMarkerTemplate(std::int32_t teamId) {
    static constexpr std::array<const char*, 4> Colours{"blue", "red", "gold", "green"};
    const std::string picture =
        std::string("arena/team-ring-") + Colours[static_cast<std::size_t>(teamId) % Colours.size()];
    return [picture](Object& marker) {
        marker.name = "team marker";
        // As wide as the hero's stance, on the ground under its feet.
        constexpr float Width = 1.05f;
        marker.position = {0, 0.04f};
        marker.Add<Sprite>(picture).unit = Width / 160;
    };
}

}  // namespace quellmor
