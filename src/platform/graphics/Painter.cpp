/*
 * Walks the visible tree and lets each running visual draw itself into the draw list. The drawing
 * methods choose a raster size, fetch the art's place from the atlas and pass quads or wedges in
 * the object's units, turned into pixels by the view's matrix. Interface art is rasterised for the
 * scale at rest, sprites for one of a few sizes around the stage scale. Paint must come first, as
 * it sets that scale and is the one place that clears the atlas, before any quad refers to it.
 */
#include "platform/graphics/Painter.h"

#include "platform/base/Numbers.h"
#include "platform/graphics/VisibleWalk.h"

namespace quellmor {
namespace {

constexpr float LargestRaster = 4000;

std::array<std::uint8_t, 4> Premultiplied(const Color& color, float opacity, Blend blend = Blend::Cover) {
    const float alpha = Clamp01(color.a * opacity);
    // Half opaque full red gives 1 * 0.5 * 255 + 0.5 = 128.
    const auto byte = [=](float channel) { return Saturate<std::uint8_t>(channel * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Glow ? 0 : 1)};
}

/// The nearest point that lies on a pixel's corner. Anything turning or growing is left to move smoothly.
Vec2 Snapped(const ViewState& view, Vec2 point) {
    const Affine& matrix = view.matrix;
    // The y axis is compared with the opposite sign because pixels count downwards while the
    // object's units count upwards.
    const bool atRest = matrix.Upright() && std::abs(matrix.xAxis.x - view.pixelScale) < 1e-3f &&
                        std::abs(matrix.yAxis.y + view.pixelScale) < 1e-3f;
    if (!atRest) return point;
    const Vec2 pixel = matrix * point;
    // Layouts often land on half pixels exactly, where float noise would otherwise pick the side.
    const auto toCorner = [](float at) { return std::floor(at + 0.49f) - at; };
    return point + Vec2{toCorner(pixel.x), -toCorner(pixel.y)} / view.pixelScale;
}

float LargerRatio(Vec2 size, Vec2 base) {
    // The larger ratio gives enough pixels in both directions when the rectangle has other
    // proportions than the picture.
    return std::max(size.x / base.x, size.y / base.y);
}

}  // namespace

const DrawList& Painter::Paint(Scene& scene) {
    const float stageScale = scene.GetEngine().viewport.Scale();
    // Art rasterised for another stage scale is of no more use. The exchange stands first so that
    // the new scale is stored even when the atlas is full.
    if (std::exchange(_stageScale, stageScale) != stageScale || _atlas.Full()) _atlas.Clear();

    _list.Clear();
    WalkVisible(scene, [this](Object& object, const ViewState& view) {
        for (Visual* visual : object.Visuals()) {
            // The walk asks disabled visuals for their view too, so whether one runs has to be
            // checked here.
            if (visual->Running()) Log::Catching("Painter", [&] { visual->Draw(*this, view); });
        }
    });
    _list.Finish();
    return _list;
}

const AtlasRegion& Painter::Rasterised(const Picture& picture, float pixelsPerUnit) {
    // Limits the longer side to 4000 pixels, which with its border still fits a shared page. A
    // 1000 by 2000 picture asked for at 3 pixels a unit gets 2, and so a width of 2000.
    const float scale = std::min(pixelsPerUnit, LargestRaster / std::max(picture.size.x, picture.size.y));
    return _atlas.OfPicture(picture, std::max(1, RoundToInt(picture.size.x * scale)));
}

void Painter::AddQuad(const ViewState& view, const Rect& rect, const AtlasRegion& region, const Color& color,
                      Blend blend) {
    if (rect.Empty() || color.a <= 0) return;
    const auto tint = Premultiplied(color, view.opacity, blend);
    const Rect& uv = region.uv;
    // Clockwise from the top left. The object's y points up but the texture's points down, so
    // max.y goes with uv.min.
    const Vertex corners[] = {{view.matrix * Vec2{rect.min.x, rect.max.y}, uv.min, tint},
                              {view.matrix * rect.max, {uv.max.x, uv.min.y}, tint},
                              {view.matrix * Vec2{rect.max.x, rect.min.y}, uv.max, tint},
                              {view.matrix * rect.min, {uv.min.x, uv.max.y}, tint}};
    _list.Add(corners, region.page, view);
}

void Painter::Fill(const ViewState& view, const Rect& rect, const Color& color) {
    // Each corner is snapped by itself, so at rest the fill covers whole pixels.
    AddQuad(view, {Snapped(view, rect.min), Snapped(view, rect.max)}, _atlas.White(), color);
}

void Painter::DrawImage(const ViewState& view, const Picture& picture, const Rect& rect, const Color& color) {
    if (rect.Empty()) return;
    if (picture.Sliced()) return DrawSliced(view, picture, rect, color);

    const Vec2 topLeft{rect.min.x, rect.max.y};
    // One shift for the whole rectangle keeps its size, so snapping does not stretch the art.
    const Vec2 shift = Snapped(view, topLeft) - topLeft;
    const AtlasRegion& region = Rasterised(picture, LargerRatio(rect.Size(), picture.size) * view.pixelScale);
    AddQuad(view, {rect.min + shift, rect.max + shift}, region, color);
}

void Painter::DrawSliced(const ViewState& view, const Picture& picture, const Rect& rect, const Color& color) {
    const Insets& slice = picture.slice;
    // With a top slice the borders keep their natural size until the height gets too small: 20
    // above and 20 below in a height of 30 give 0.75. Without one the whole picture scales with
    // the height, beyond 1 as well.
    const float fit =
        slice.top > 0 ? std::min(1.0f, rect.Size().y / slice.Total().y) : rect.Size().y / picture.size.y;
    // In steps, so that a panel whose height is animated is not rasterised anew every frame.
    const float scale = std::max(1.0f, std::round(fit * 32)) / 32;
    const AtlasRegion& region = Rasterised(picture, scale * view.pixelScale);

    const Rect outer{Snapped(view, rect.min), Snapped(view, rect.max)};
    Insets border = slice * fit;
    // Left and right borders wider than the rectangle shrink together until they just meet,
    // leaving no middle.
    const float squeeze = std::min(1.0f, outer.Size().x / border.Total().x);
    border.left *= squeeze;
    border.right *= squeeze;
    const Rect inner = outer.Shrunk(border);

    // The four cut lines in each direction, with ys and vs both running from top to bottom so that
    // they pair up. The corners keep their proportions unless squeezed, and the middle stretches.
    const float xs[] = {outer.min.x, inner.min.x, inner.max.x, outer.max.x};
    const float ys[] = {outer.max.y, inner.max.y, inner.min.y, outer.min.y};
    const float us[] = {0, slice.left / picture.size.x, 1 - slice.right / picture.size.x, 1};
    const float vs[] = {0, slice.top / picture.size.y, 1 - slice.bottom / picture.size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect uv{region.uv.At({us[column], vs[row]}), region.uv.At({us[column + 1], vs[row + 1]})};
            AddQuad(view, {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, {region.page, uv}, color);
        }
    }
}

void Painter::DrawSector(const ViewState& view, const Picture& picture, const Rect& rect, const Color& color,
                         float turn) {
    if (rect.Empty()) return;
    const AtlasRegion& region = Rasterised(picture, LargerRatio(rect.Size(), picture.size) * view.pixelScale);
    const auto tint = Premultiplied(color, view.opacity);
    const auto at = [&](Vec2 fraction) {
        return Vertex{view.matrix * rect.At(fraction), region.uv.At({fraction.x, 1 - fraction.y}), tint};
    };
    const auto onEdge = [&](float degrees) {
        const Vec2 ray = Vec2{0, 1}.Rotated(-degrees);
        // Dividing by twice the larger part puts the point on the edge of the unit square: at 45
        // degrees it is exactly the top right corner.
        return at(Vec2::All(0.5f) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    const float end = Clamp01(turn) * 360;
    // Steps of 45 degrees meet every corner of the rectangle, so each wedge has a straight outer
    // side. A turn of 0.3 ends at 108 degrees and takes three wedges, the last from 90 to 108.
    for (float from = 0; from < end; from += 45) {
        const Vertex wedge[] = {at(Vec2::All(0.5f)), onEdge(from), onEdge(std::min(from + 45, end))};
        _list.Add(wedge, region.page, view);
    }
}

void Painter::DrawSprite(const ViewState& view, const Picture& picture, const Rect& rect, const Color& color,
                         Blend blend) {
    // Tested before the atlas is asked, so that art out of sight is not rasterised.
    if (view.matrix.Bounds(rect).Intersection(view.clip).Empty()) return;
    const float shown = LargerRatio(rect.Size(), picture.size) * view.matrix.LargestScale() / _stageScale;
    // Sizes lie a factor of the square root of 2 apart, from an eighth to eight times the stage
    // scale. The 0.2 allows about 7% of enlargement before the next size is taken: 1.05 stays at
    // 1, while 1.2 goes to 1.41.
    const float halfOctaves = std::clamp(std::ceil(2 * std::log2(shown) - 0.2f), -6.0f, 6.0f);
    AddQuad(view, rect, Rasterised(picture, _stageScale * std::exp2(halfOctaves / 2)), color, blend);
}

void Painter::DrawGlyph(const ViewState& view, Font font, char32_t character, Vec2 pen, float size, float outline,
                        const Color& color) {
    const AtlasGlyph& glyph = _atlas.OfGlyph(font, character, size * view.pixelScale, outline * view.pixelScale);
    // Only the height is snapped, which keeps the line on a pixel row without disturbing the
    // spacing of the letters.
    const Vec2 origin{pen.x, Snapped(view, pen).y};
    // The glyph's box is in pixels at rest, so it is divided back into the object's units.
    AddQuad(view, {origin + glyph.box.min / view.pixelScale, origin + glyph.box.max / view.pixelScale},
            glyph.region, color);
}

}  // namespace quellmor
