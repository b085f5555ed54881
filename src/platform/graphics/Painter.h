#pragma once

#include "platform/graphics/Atlas.h"
#include "platform/graphics/DrawList.h"

namespace quellmor {

enum class Blend { Cover, Glow };

/// Turns a scene into a draw list. Visuals draw through it, in the units of their own object.
class Painter {
public:
    explicit Painter(Rasterizer& rasterizer) : _atlas(rasterizer) {}

    const DrawList& Paint(Scene& scene);
    Atlas& GetAtlas() { return _atlas; }

    void Fill(const ViewState& view, const Rect& rect, const Color& color);
    /// For the interface: rasterised for its size at rest and laid on whole pixels. Honours the picture's slices.
    void DrawImage(const ViewState& view, const Picture& picture, const Rect& rect, const Color& color);
    /// The given fraction of a turn, clockwise from the top.
    void DrawSector(const ViewState& view, const Picture& picture, const Rect& rect, const Color& color,
                    float turn);
    /// For things that move and scale freely: rasterised at the next of a few sizes.
    void DrawSprite(const ViewState& view, const Picture& picture, const Rect& rect, const Color& color,
                    Blend blend = Blend::Cover);
    void DrawGlyph(const ViewState& view, Font font, char32_t character, Vec2 pen, float size, float outline,
                   const Color& color);

private:
    const AtlasRegion& Rasterised(const Picture& picture, float pixelsPerUnit);
    void DrawSliced(const ViewState& view, const Picture& picture, const Rect& rect, const Color& color);
    void AddQuad(const ViewState& view, const Rect& rect, const AtlasRegion& region, const Color& color,
                 Blend blend = Blend::Cover);

    Atlas _atlas;
    DrawList _list;
    float _stageScale = 0;
};

}  // namespace quellmor
