/*
 * Numbers hero copies and keeps a two-way lookup between those numbers and view ids, so Assign
 * must have run on a copy before Map or ViewIdOf can use it.
 */
#include "arena/heroes/PhotonViewInstances.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Scene.h"

namespace quellmor {
namespace {

/// The last identity given on this client.
struct IdentityCounter {
    std::int32_t last = 0;
};

}  // namespace

// A respawned copy adds a second number for the same view id, say 3 and then 7 both leading to
// view 20, while the reverse entry is overwritten and leads to the newer copy.
void PhotonViewInstances::Map(BaseCharacter& copy, std::int32_t viewId) {
    InstanceToViewIdMap[LocalIdentity::Of(copy)] = viewId;
    ViewIdToCharacterMap[viewId] = copy;
}

std::int32_t PhotonViewInstances::ViewIdOf(const BaseCharacter& copy) const {
    const auto found = InstanceToViewIdMap.find(LocalIdentity::Of(copy));
    if (found == InstanceToViewIdMap.end())
        throw std::logic_error("The hero copy " + copy.Owner().name + " belongs to no known avatar");
    return found->second;
}

BaseCharacter* PhotonViewInstances::CharacterOf(std::int32_t viewId) const {
    const auto found = ViewIdToCharacterMap.find(viewId);
    if (found == ViewIdToCharacterMap.end())
        throw std::out_of_range("No hero copy is known for the view " + std::to_string(viewId));
    return found->second.Get();
}

std::int32_t LocalIdentity::Assign(BaseCharacter& copy) {
    if (const LocalIdentity* known = copy.Owner().Get<LocalIdentity>()) return known->id;
    auto& identity = copy.Owner().Add<LocalIdentity>();
    // Counting up before use gives the first copy 1, which leaves the field's initial 0 for a
    // component not yet numbered.
    identity.id = ++copy.GetScene().Local<IdentityCounter>().last;
    return identity.id;
}

std::int32_t LocalIdentity::Of(const BaseCharacter& fighter) {
    const LocalIdentity* identity = fighter.Owner().Get<LocalIdentity>();
    if (!identity) throw std::logic_error("The fighter " + fighter.Owner().name + " is no arena hero");
    return identity->id;
}

}  // namespace quellmor
