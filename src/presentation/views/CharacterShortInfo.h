#pragma once

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// The header with the hero's class and name, brought up to date each time it is shown.
class CharacterShortInfo final : public Component {
public:
    Handle<Image> characterClassIcon;
    Handle<Label> characterName;
    /// In the order of PlayerClass, from Warrior on.
    std::vector<std::string> classIcons{"classes/warrior", "classes/paladin", "classes/wizard", "classes/archer",
                                        "classes/assassin"};

    void OnEnable() override;
};

}  // namespace quellmor
