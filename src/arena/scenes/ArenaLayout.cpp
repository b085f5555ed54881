#include "arena/scenes/ArenaLayout.h"

#include <cmath>
#include <numbers>

namespace quellmor {
namespace {

/// The middle of the fighting ground, and the band of heights in which the field sorts its figures.
constexpr Vec2 Middle{0, -1.3f};
constexpr float Nearest = -1.9f;
constexpr float Farthest = -0.7f;
/// How far from the middle a side's front hero stands, and how much further back the others.
constexpr float Front = 1.35f;
constexpr float Back = 0.45f;

/// A side's heroes, the first in front and the others alternately behind it, above and below.
Vec2 InTeam(int rank, int perTeam, float side) {
    if (perTeam <= 1) return Middle + Vec2{side * Front, 0};
    const int row = (rank + 1) / 2;
    const float sign = rank % 2 == 1 ? 1.0f : -1.0f;
    const int rows = perTeam / 2;
    const float spacing = std::min(0.55f, (Farthest - Nearest) / 2 / static_cast<float>(std::max(rows, 1)));
    const float depth = sign * spacing * static_cast<float>(row);
    return Middle + Vec2{side * (Front + Back * static_cast<float>(row)), depth};
}

}  // namespace

std::vector<SlotPlace> SlotPlaces(const BattleDefinition& definition) {
    const int teams = definition.teamsCount;
    const int perTeam = definition.playersCountPerTeam;
    std::vector<SlotPlace> places;
    for (int index = 0; index < definition.RoomSize(); ++index) {
        const int team = index % teams;
        const int rank = index / teams;
        SlotPlace place{.teamId = team};
        if (teams == 2) {
            const float side = team == 0 ? -1.0f : 1.0f;
            place.position = InTeam(rank, perTeam, side);
        } else {
            // Round the middle, flattened as the ground is seen; the first team on the left.
            const float angle = std::numbers::pi_v<float> + 2 * std::numbers::pi_v<float> * team / teams;
            const Vec2 centre = Middle + Vec2{std::cos(angle) * 1.6f, std::sin(angle) * 0.5f};
            const float spread = 0.45f * static_cast<float>((rank + 1) / 2) * (rank % 2 == 1 ? 1.0f : -1.0f);
            place.position = centre + Vec2{0, spread * 0.8f};
        }
        place.direction = place.position.x <= 0 ? CharacterDirection::Right : CharacterDirection::Left;
        places.push_back(place);
    }
    return places;
}

}  // namespace quellmor
