#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/world/ParticleEffect.h"

namespace quellmor {

/// How one star looks, unlit or lit.
struct StarLook {
    std::string picture;
    Color tint;
};

/// A row of stars that light one by one, such as the star level a fusion reaches.
class StarsComponent final : public Component {
public:
    std::vector<Handle<Image>> icons;
    /// One for each star, played as it lights.
    std::vector<Handle<ParticleEffect>> effects;
    /// Unlit, then lit.
    std::array<StarLook, 2> sprites;

    /// Lights the first stars and puts the others out, without a flourish.
    void UpdateCount(int lit);
    void Reset() { UpdateCount(0); }
    /// Lights the next star with its effect; once all are lit it does nothing.
    void AnimateNext();
    int LitCount() const { return _lastEnabledIndex; }

private:
    void Show(std::size_t star, bool lit) const;

    int _lastEnabledIndex = 0;
};

}  // namespace quellmor
