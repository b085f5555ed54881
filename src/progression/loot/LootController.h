#pragma once

#include <map>

#include "core/config/LootConfiguration.h"
#include "core/util/Ranges.h"
#include "core/util/Singleton.h"
#include "platform/engine/Object.h"

namespace quellmor {

struct KillResult;

/// Offline loot still to be spawned, by kind.
using LootCounts = std::map<LootType, int>;

/// Throws loot onto the field: what a kill drops by the kind of fighter killed, what the time away brought, or
/// one object that a fighter drops itself. Loot objects live under its object.
class LootController final : public Singleton<LootController> {
public:
    explicit LootController(const LootConfiguration& configuration) : lootConfiguration(configuration) {}

    const LootConfiguration& lootConfiguration;
    /// The object of each kind; a kind without one drops nothing.
    std::map<LootType, ObjectTemplate> lootTemplates;
    /// The launch speed in world units a second, and its angle in degrees from straight up.
    Range radiusRange{3, 5};
    Range angleRange{-30, 31};
    FloatRange durationRange{0.55f, 0.7f};

    static void Award(Scene& scene, const ObjectTemplate& loot, Vec2 position);
    void Award(const KillResult& kill);
    /// Each kind's whole count goes to the first entry of its type. The counts are used up.
    void Award(LootCounts& counts, Vec2 centre);

private:
    Object& Spawn(const ObjectTemplate& loot, Vec2 position);
    const ObjectTemplate* TemplateOf(LootType type) const;
};

}  // namespace quellmor
