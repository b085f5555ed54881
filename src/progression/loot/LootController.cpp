/*
 * Spawns loot asleep, gives it a random launch, and wakes it when it is ready. A kill draws kinds
 * at random from the matching loot groups, while offline loot takes its kinds and amounts from the
 * given counts. Spawn leaves the activation to its callers, which lets them wake a whole batch
 * together.
 */
#include "progression/loot/LootController.h"

#include "battle/combat/HitResult.h"
#include "battle/fighters/BaseCharacter.h"
#include "core/util/RandomChoice.h"
#include "platform/world/Collider.h"
#include "progression/loot/LootComponent.h"

namespace quellmor {
namespace {

void Activate(const std::vector<Object*>& spawned) {
    for (Object* loot : spawned) loot->SetActive(true);
}

}  // namespace

void LootController::Award(Scene& scene, const ObjectTemplate& loot, Vec2 position) {
    Instance(scene).Spawn(loot, position).SetActive(true);
}

void LootController::Award(const KillResult& kill) {
    const BaseCharacter* killed = kill.defender.Get();
    if (!killed || killed->stats.playerType == PlayerType::Player) return;
    const Vec2 centre = killed->Position();
    for (const LootGroup& group : lootConfiguration.lootGroups) {
        // Several groups may name the same kind of fighter; each of them adds its own drops.
        if (group.playerType != killed->stats.playerType) continue;
        std::vector<Object*> spawned;
        for (int drop = 0; drop < group.itemsCount; ++drop) {
            // Each drop is a new draw, so one kill can give the same item several times. Drawing a
            // kind without a template leaves that drop out.
            const LootItem& item = Utils::GetRandomValue(group.items, GetRandom());
            if (const ObjectTemplate* loot = TemplateOf(item.type)) spawned.push_back(&Spawn(*loot, centre));
        }
        Activate(spawned);
    }
}

void LootController::Award(LootCounts& counts, Vec2 centre) {
    std::vector<Object*> spawned;
    for (const LootGroup& group : lootConfiguration.lootGroups) {
        for (const LootItem& item : group.items) {
            const auto entry = counts.find(item.type);
            if (entry == counts.end() || entry->second <= 0) continue;
            // With a count of 5 and two entries of the type, the first spawns 5 and the second
            // finds 0. The count is used up even when the kind has no template.
            const int count = std::exchange(entry->second, 0);
            const ObjectTemplate* loot = TemplateOf(item.type);
            for (int drop = 0; loot && drop < count; ++drop) spawned.push_back(&Spawn(*loot, centre));
        }
    }
    Activate(spawned);
}

Object& LootController::Spawn(const ObjectTemplate& loot, Vec2 position) {
    Object& object = Owner().Spawn([&](Object& made) {
        // Put to sleep before the template builds its parts, and left so until position and flight
        // are set.
        made.SetActive(false);
        loot(made);
    });
    object.SetWorldPosition(position);
    // A template must provide a LootComponent, on the object or below it, with its
    // velocityAnimationComponent set; neither is checked here.
    auto& component = *object.GetInChildren<LootComponent>();
    component.lootConfiguration = &lootConfiguration;

    VelocityAnimationComponent& flight = *component.velocityAnimationComponent;
    const auto radius = static_cast<float>(Utils::GetRandomValue(radiusRange, GetRandom()));
    const auto angle = static_cast<float>(Utils::GetRandomValue(angleRange, GetRandom()));
    // The angle turns the upward direction and the radius scales it: radius 4 at angle 0 launches
    // at (0, 4), and gravity then bends the path into an arc.
    flight.velocity = Vec2{0, 1}.Rotated(angle) * radius;
    flight.acceleration = Physics::Gravity;
    flight.duration = Utils::GetRandomValue(durationRange, GetRandom());
    return object;
}

const ObjectTemplate* LootController::TemplateOf(LootType type) const {
    const auto found = lootTemplates.find(type);
    // An entry that holds an empty template counts as missing, so callers need to test only the
    // pointer.
    return found == lootTemplates.end() || !found->second ? nullptr : &found->second;
}

}  // namespace quellmor
