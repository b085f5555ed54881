#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

// The form of content/monsters/*.json.
namespace quellmor {

/// Monster art is drawn on a square canvas of this size, facing left, with the soles' middle at MonsterSoles.
inline constexpr float MonsterCanvas = 256;
inline constexpr Vec2 MonsterSoles{128, 236};

/// The objects of every monster besides its parts, which the clips may move too: the mirrored figure, the root
/// below it that carries the parts, the shadow on the ground and the two points of MonsterRig.
inline constexpr const char* MonsterObjects[] = {"figure", "root", "shadow", "hit", "top"};

/// One cut-out piece. Each piece is drawn in its place on the whole canvas, so the pieces fit together as
/// they come, and the clips turn it about its joint.
struct MonsterPart {
    /// What the clips call it.
    std::string name;
    /// The part it hangs from; none for one that hangs from the root, which the clips move as a whole.
    std::string parent;
    /// None for a joint that only carries other parts.
    std::string picture;
    /// On the canvas: x to the right, y down, as in the picture.
    Vec2 joint;
    QUELLMOR_FIELDS(name, parent, picture, joint)
};

/// How a monster is put together from its pieces.
struct MonsterRig {
    /// The state machine of content/animations that moves it.
    std::string animation;
    /// Design units for one unit of the canvas: about 0.58 for a small monster, 0.68 for a big one.
    float scale = 0;
    std::string shadow;
    /// In canvas units.
    float shadowWidth = 0;
    /// On the canvas: where blows and arrows strike it, and the top of its head, over which its bar shows.
    Vec2 hit;
    Vec2 top;
    /// From the back to the front. A part and all that hangs from it are drawn together, at the part's place
    /// among those that hang where it does; its own picture goes at its place among its children.
    std::vector<MonsterPart> parts;
    QUELLMOR_FIELDS(animation, scale, shadow, shadowWidth, hit, top, parts)
};

/// By the name of the file.
using MonsterRigs = std::map<std::string, MonsterRig, std::less<>>;

}  // namespace quellmor
