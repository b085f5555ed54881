#pragma once

#include <filesystem>
#include <memory>

#include "platform/assets/Rasterizer.h"

namespace quellmor {

/// Draws SVG with SDL_image and text with FreeType, kerned by HarfBuzz. It needs no display.
class VectorRasterizer final : public Rasterizer {
public:
    explicit VectorRasterizer(const std::filesystem::path& fontFolder);
    ~VectorRasterizer() override;

    Bitmap DrawSvg(const std::string& svg, int width) override;
    GlyphBitmap DrawGlyph(Font font, char32_t character, float size, float outline) override;
    float Advance(Font font, char32_t character, char32_t next) override;
    float CapHeight(Font font) override;

private:
    class Typeface;
    Typeface& Face(Font font) const { return *_faces[static_cast<int>(font)]; }

    std::vector<std::unique_ptr<Typeface>> _faces;
};

}  // namespace quellmor
