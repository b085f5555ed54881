#pragma once

#include <filesystem>

#include "platform/assets/AnimationData.h"
#include "platform/assets/ParticleData.h"
#include "platform/assets/Rasterizer.h"
#include "platform/base/StringMap.h"

namespace quellmor {

struct Picture {
    std::filesystem::path file;
    /// In design units.
    Vec2 size;
    /// The borders that keep their size when the picture is stretched, from the root element's
    /// data-slice="left top right bottom". With side borders alone, it scales to the height and stretches across.
    Insets slice;

    bool Sliced() const { return slice.left > 0; }
};

/// The pictures, animations and particle effects of a content folder, each named by its path without the
/// extension ("icons/coin"). All are checked on loading, and a fault names the file and the place in it.
/// Asking for a name that is not there throws.
class Assets {
public:
    Assets(const std::filesystem::path& contentFolder, Rasterizer& rasterizer);

    const Picture& GetPicture(std::string_view name) const;
    const AnimationData& GetAnimation(std::string_view name) const;
    const ParticleData& GetEffect(std::string_view name) const;

    const StringMap<Picture>& Pictures() const { return _pictures; }
    Rasterizer& GetRasterizer() const { return _rasterizer; }

private:
    Rasterizer& _rasterizer;
    StringMap<Picture> _pictures;
    StringMap<AnimationData> _animations;
    StringMap<ParticleData> _effects;
};

}  // namespace quellmor
