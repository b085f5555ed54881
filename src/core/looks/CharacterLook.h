#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/items/ItemLook.h"
#include "platform/base/Color.h"

namespace quellmor {

/// Something that a look wears from the start, put on as the rules would dress an item.
struct LookEquipment {
    EquipmentPart part{};
    SpriteGroup group{};
    std::string spriteId;
    QUELLMOR_FIELDS(part, group, spriteId)
};

/// How a figure of the character kit looks before it is dressed: one file of content/looks. Every part is a
/// picture on the figure's whole canvas, drawn where it sits when the figure stands; an empty one shows nothing.
struct CharacterLook {
    /// 1 draws the 256 units of the canvas as 256 design units.
    float scale = 1;
    std::string cape;
    std::string legBack;
    std::string legFront;
    std::string body;
    std::string armBack;
    std::string armFront;
    std::string head;
    /// Behind the head, such as a braid. Only a helmet's own back covers it.
    std::string hairBack;
    /// Hidden under a helmet.
    std::string hair;
    /// The faces are this name with "-default", "-angry", "-hurt", "-dead", and "-blink" for closed eyes.
    std::string face;
    /// Tints of the head and of the hair, over the colours that the pictures have.
    Color skin;
    Color hairColor;
    std::vector<LookEquipment> equipment;
    QUELLMOR_FIELDS(scale, cape, legBack, legFront, body, armBack, armFront, head, hairBack, hair, face, skin,
                    hairColor, equipment)

    /// The pictures of the parts, the empty ones included.
    std::array<const std::string*, 9> Parts() const;
};

/// By the name of the file.
using CharacterLooks = std::map<std::string, CharacterLook, std::less<>>;

inline constexpr std::array FaceExpressions{"default", "angry", "hurt", "dead", "blink"};

/// What an item with this sprite id looks like on the body.
inline std::string WearPicture(std::string_view spriteId) {
    return "wear/" + std::string(spriteId);
}

}  // namespace quellmor
