#pragma once

#include <cstdint>

#include "platform/engine/Object.h"

namespace quellmor {

/// Tells the heroes of an arena apart at a glance: each hero's name over its bar, in its side's colour, the bars
/// of the player's foes in red, and over the player's own hero a marker that bobs. It lives on the hero's ring
/// and reads whose hero it is as the hero is made.
class HeroBadge final : public Component {
public:
    /// How high over the hero's feet its bar stands.
    float barHeight = 1.75f;

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

private:
    void Make();

    bool _made = false;
    Handle<Object> _ownMarker;
    float _time = 0;
};

/// The ring of a side under a hero made at one of its places, with the hero's badge.
ObjectTemplate HeroMarkerTemplate(std::int32_t teamId);

}  // namespace quellmor
