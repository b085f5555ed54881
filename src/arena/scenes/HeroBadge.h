#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace quellmor {

/// Tells the heroes of an arena apart at a glance: each hero's name over its bar, in its side's colour, the bars
/// of the player's foes in red, and over the player's own hero a marker that bobs. The points a hero wins rise
/// over its name. Heroes that stand together, as on the crystal, have their badges moved apart, so that every
/// name stays readable. It lives on the hero's ring and reads whose hero it is as the hero is made.
class HeroBadge final : public Component {
public:
    /// How high over the hero's feet its bar stands.
    float barHeight = 1.75f;

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

    /// How wide the badge is in the world: its name's or its bar's width, whichever is wider.
    float Width() const { return _width; }

private:
    void Make();
    /// How far aside this badge has to stand so that it clears the badges of the heroes beside it.
    float WantedShift() const;
    void Shift(float deltaTime);

    bool _made = false;
    /// What moves aside together, each with where it stands when alone.
    std::vector<std::pair<Handle<Object>, Vec2>> _parts;
    Handle<Object> _ownMarker;
    float _width = 0;
    float _shift = 0;
    float _time = 0;
};

/// The ring of a side under a hero made at one of its places, with the hero's badge.
ObjectTemplate HeroMarkerTemplate(std::int32_t teamId);

}  // namespace quellmor
