#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace quellmor {

/// Rows from the top, each pixel red, green, blue and alpha bytes with the alpha multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

enum class Font { Body, Strong, Title };

struct GlyphBitmap {
    Bitmap bitmap;
    /// The pixels that the bitmap covers, from the pen's place on the baseline, with y up.
    Rect box;
};

/// Turns vector art and fonts into pixels. Measurements are in ems, so that text is laid out the same in
/// every window.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// The height follows from the picture's proportions, rounded up.
    virtual Bitmap DrawSvg(const std::string& svg, int width) = 0;
    /// White, and thickened all round by `outline` pixels.
    virtual GlyphBitmap DrawGlyph(Font font, char32_t character, float size, float outline) = 0;

    /// How far the pen moves, kerned against the next character (0 for none).
    virtual float Advance(Font font, char32_t character, char32_t next) = 0;
    virtual float CapHeight(Font font) = 0;
};

}  // namespace quellmor
