#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "arena/match/BattleTypes.h"
#include "core/items/ItemLook.h"
#include "platform/base/Geometry.h"

namespace quellmor {

/// One place of an arena's room, in world units from the stage's centre.
struct SlotPlace {
    Vec2 position;
    std::int32_t teamId = 0;
    CharacterDirection direction = CharacterDirection::Right;
};

/// The places of a room, in index order. The lobby hands out the indices by hero power, strongest first, so the
/// teams take turns: place i is on team i % teams, which spreads the strong across the sides. Two teams face
/// each other from the left and the right, each fanned out from its front hero; more teams stand round the middle.
std::vector<SlotPlace> SlotPlaces(const BattleDefinition& definition);

/// Where badges of the given widths, wanted over the given centres, go so that at least the margin is left
/// between any two side by side. Each run of badges that would crowd stands edge to edge, its middle at the
/// mean of their centres, in the centres' order; the result is in the order given.
std::vector<float> SpreadApart(std::span<const float> centres, std::span<const float> widths, float margin);

}  // namespace quellmor
