#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace quellmor {

/// Tells the heroes of an arena apart at a glance: each hero's name over its bar, in its side's colour, the bars
/// of the player's foes in red, and over the player's own hero a marker that bobs. The figures of the blows a hero
/// takes rise over its name, and the points it wins beside its bar, on the side of its place. Heroes that stand
/// together, as on the crystal, have their badges moved apart, so that every name stays readable. It lives on the
/// hero's ring and reads whose hero it is as the hero is made.
class HeroBadge final : public Component {
public:
    /// How high over the hero's feet its bar stands.
    float barHeight = 1.75f;

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

    /// How wide the badge is in the world: its name's or its bar's width, whichever is wider.
    float Width() const { return _width; }
    /// Where the points that the hero wins rise from; none before the badge is made.
    const Object* Points() const { return _points.Get(); }

private:
    void Make();
    /// How far aside this badge has to stand so that it clears the badges of the heroes beside it.
    float WantedShift() const;
    void Shift(float deltaTime);
    void PlacePoints();

    bool _made = false;
    /// What moves aside together, each with where it stands when alone.
    std::vector<std::pair<Handle<Object>, Vec2>> _parts;
    Handle<Object> _ownMarker;
    Handle<Object> _points;
    /// -1 for the left of the hero, 1 for the right.
    float _pointsSide = 1;
    float _width = 0;
    float _shift = 0;
    float _time = 0;
};

/// The ring of a side under a hero made at one of its places, with the hero's badge.
ObjectTemplate HeroMarkerTemplate(std::int32_t teamId);

}  // namespace quellmor
