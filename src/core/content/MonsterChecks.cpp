/*
 * Checks that there is at least one monster and that its rig can be put together: points lie on
 * the canvas, pictures exist, and following a part's parents does not lead round in a circle.
 * Parts refer to their parents by name, and the names are looked up within the one rig.
 */
#include <fmt/core.h>

#include "core/content/ContentChecks.h"

namespace quellmor {
namespace {

void OnCanvas(const Vec2& point, Inspector& check) {
    // Both edges count as inside.
    const auto inside = [](float value) { return value >= 0 && value <= MonsterCanvas; };
    check.Require(inside(point.x) && inside(point.y), point, "lies off the canvas");
}

/// True when following the parents up from the part comes back to it.
bool HangsFromItself(const MonsterPart& part, const MonsterRig& rig) {
    const MonsterPart* above = &part;
    // The limit on steps ends the climb when it runs into a loop that the part is not in. With A
    // under B, and B and C under each other, A gets false after three steps, while B and C are
    // reported themselves.
    for (std::size_t step = 0; step < rig.parts.size(); ++step) {
        above = Utils::Find(rig.parts, above->parent, &MonsterPart::name);
        if (!above) return false;
        if (above == &part) return true;
    }
    return false;
}

void CheckPart(const MonsterPart& part, const MonsterRig& rig, Inspector& check) {
    check.Require(!part.name.empty(), part.name, "a part needs a name");
    check.Require(!Utils::Contains(part.name, MonsterObjects), part.name,
                  fmt::format("every monster has an object called \"{}\"", part.name));
    if (!part.parent.empty()) {
        if (!Utils::Find(rig.parts, part.parent, &MonsterPart::name)) {
            check.Report(part.parent, fmt::format("there is no part \"{}\"", part.parent));
        } else {
            check.Require(!HangsFromItself(part, rig), part.parent, "the part hangs from itself");
        }
    }
    if (!part.picture.empty()) check.Picture(part.picture);
    OnCanvas(part.joint, check);
}

void CheckRig(const MonsterRig& rig, Inspector& check) {
    check.Positive(rig.scale);
    check.NotNegative(rig.shadowWidth);
    if (!rig.shadow.empty()) check.Picture(rig.shadow);
    OnCanvas(rig.hit, check);
    OnCanvas(rig.top, check);
    check.AtLeast(rig.parts, 1);
    check.Unique(rig.parts, &MonsterPart::name);
    for (const MonsterPart& part : rig.parts) CheckPart(part, rig, check);
}

}  // namespace

void CheckMonsterRigs(const GameConfiguration& configuration, Inspector& check) {
    check.AtLeast(configuration.monsters, 1);
    for (const auto& [name, rig] : configuration.monsters) CheckRig(rig, check);
}

}  // namespace quellmor
