#pragma once

#include <string>

#include "presentation/views/Showing.h"

namespace quellmor {

QUELLMOR_ENUM(Platform, GooglePlay, CrazyGames, Y8, WebPlay, GameDistribution, GameMonetize, GamePix);

/// What belongs to one store or portal, to be switched on in a build for it.
class PlatformBuildSupport final : public Component {
public:
    Platform platform{};
    std::string webglTemplate;
    /// Where the web shop sends the player back to.
    std::string xsollaReturnUrl;
    ObjectList objects;
    CanvasList canvases;

    void Active(bool active) const {
        SetShown(objects, active);
        SetShown(canvases, active);
    }
};

}  // namespace quellmor
