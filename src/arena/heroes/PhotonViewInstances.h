#pragma once

#include <cstdint>
#include <map>

#include "battle/fighters/BaseCharacter.h"

namespace quellmor {

/// The id maps of one avatar, which translate between the hero copies of this client and the view ids that
/// name their avatars in messages. Every avatar of a client holds the same entries, so any of them can translate
/// for any hero. Entries of destroyed copies stay; a view id always names its avatar's latest copy.
class PhotonViewInstances final : public Component {
public:
    /// A hero copy's local identity to the view id of the avatar that owns it.
    std::map<std::int32_t, std::int32_t> InstanceToViewIdMap;
    /// A view id to that avatar's current hero copy.
    std::map<std::int32_t, Handle<BaseCharacter>> ViewIdToCharacterMap;

    void Map(BaseCharacter& copy, std::int32_t viewId);
    /// Throws when the fighter is no hero copy of a known avatar.
    std::int32_t ViewIdOf(const BaseCharacter& copy) const;
    /// Throws when the view id is unknown; the copy may be gone or dead.
    BaseCharacter* CharacterOf(std::int32_t viewId) const;
};

/// Marks a hero copy with an integer unique on this client for its life.
class LocalIdentity final : public Component {
public:
    std::int32_t id = 0;

    /// Gives the copy its identity, once.
    static std::int32_t Assign(BaseCharacter& copy);
    /// Throws for a fighter that has none.
    static std::int32_t Of(const BaseCharacter& fighter);
};

}  // namespace quellmor
