#include "arena/scenes/ArenaLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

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

std::vector<float> SpreadApart(std::span<const float> centres, std::span<const float> widths, float margin) {
    std::vector<std::size_t> order(centres.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return centres[index]; });
    const auto link = [&](std::size_t left, std::size_t right) {
        return (widths[left] + widths[right]) / 2 + margin;
    };
    // Runs of neighbours in that order, each laid out edge to edge with its middle at the mean of its centres.
    struct Run {
        std::size_t first = 0;
        std::size_t last = 0;
        std::size_t count = 1;
        float centres = 0;
        /// The sum of the members' distances from the first, and the distance of the last.
        float offsets = 0;
        float span = 0;
        float Start() const { return (centres - offsets) / static_cast<float>(count); }
        float End() const { return Start() + span; }
    };
    std::vector<Run> runs;
    for (const std::size_t index : order) {
        runs.push_back({.first = index, .last = index, .centres = centres[index]});
        while (runs.size() > 1) {
            const Run right = runs.back();
            Run& left = runs[runs.size() - 2];
            const float between = link(left.last, right.first);
            if (left.End() + between <= right.Start()) break;
            const float shift = left.span + between;
            left.offsets += right.offsets + shift * static_cast<float>(right.count);
            left.span = shift + right.span;
            left.centres += right.centres;
            left.count += right.count;
            left.last = right.last;
            runs.pop_back();
        }
    }
    std::vector<float> spread(centres.size());
    std::size_t next = 0;
    for (const Run& run : runs) {
        float at = run.Start();
        for (std::size_t rank = 0; rank < run.count; ++rank, ++next) {
            if (rank > 0) at += link(order[next - 1], order[next]);
            spread[order[next]] = at;
        }
    }
    return spread;
}

}  // namespace quellmor
