#pragma once

#include <vector>

#include "core/config/GameConfiguration.h"
#include "core/souls/SoulData.h"
#include "platform/engine/Object.h"

namespace quellmor {

class SoulController;

/// The soul's orb in the colour of its tier, for the windows that show the soul.
class CharacterSoulShortInfoController final : public Component {
public:
    CharacterSoulShortInfoController(const GameConfiguration& configuration, const SoulData& soul)
        : gameConfiguration(configuration), soulData(soul) {}

    const GameConfiguration& gameConfiguration;
    const SoulData& soulData;
    /// Orb i shows tier i.
    std::vector<Handle<Object>> soulOrbs;
    Handle<SoulController> soulController;

    void OnPopupOpened() { OnPopupOpened(soulData.GetSoulCalculatedInfo(gameConfiguration)); }
    void OnPopupOpened(const SoulCalculatedInfo& info);

    void OnCreate() override;
};

/// Shows the orb of the tier, and no other.
void ShowOrb(const std::vector<Handle<Object>>& orbs, int tierIndex);

}  // namespace quellmor
