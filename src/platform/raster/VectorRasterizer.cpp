/*
 * Turns font characters and SVG pictures into bitmaps, and measures characters for layout. Each
 * Typeface opens its font file twice: FreeType draws the glyphs, while HarfBuzz gives advances and
 * cap height in ems, whatever size is drawn. A glyph goes from outline through optional thickening
 * and widening to a coverage bitmap, then gets four bytes a pixel, a clear rim and the rectangle
 * it covers. Draw sets the size on the shared face and Advance fills a cache, so calls on one face
 * must not overlap.
 */
#include "platform/raster/VectorRasterizer.h"

#include <unordered_map>

#include <SDL_image.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

#include "platform/base/Numbers.h"
#include "platform/base/Owned.h"

namespace quellmor {
namespace {

/// Glyphs are drawn twice as wide as they show, so that they stay crisp between pixel columns.
constexpr int Oversampling = 2;

// FreeType measures in 64ths of a pixel: 12.5 becomes 800.
FT_F26Dot6 ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

}  // namespace

class VectorRasterizer::Typeface {
public:
    explicit Typeface(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the face is opened, so that the throw below still frees the library.
        _library.reset(library);
        if (FT_New_Face(library, file.c_str(), 0, &_face) != 0)
            throw std::runtime_error("Cannot read " + file.string());

        const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), 0));
        // The font keeps its own references to the face and its bytes, so both local owners may
        // let go here.
        _shaper.reset(hb_font_create(face.get()));
    }

    float Advance(char32_t character, char32_t next) {
        // The pair makes one key, with the character in the upper half: 'A' before 'V' is
        // 0x4100000056. A `next` of 0 means that nothing follows, and has an entry of its own.
        const auto [entry, isNew] = _advances.try_emplace(std::uint64_t{character} << 32 | next);
        if (isNew) entry->second = Shape(character, next);
        return entry->second;
    }

    float CapHeight() const {
        hb_position_t height = 0;
        hb_ot_metrics_get_position(_shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
        return InEms(height);
    }

    GlyphBitmap Draw(char32_t character, float size, float outline) {
        FT_Glyph glyph = nullptr;
        FT_Set_Char_Size(_face, 0, ToFixed(size), 72, 72);
        if (FT_Load_Char(_face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
        if (FT_Get_Glyph(_face->glyph, &glyph) != 0) return {};
        // Done before the widening, or the outline would show half as thick sideways as up and
        // down.
        if (outline > 0) Thicken(glyph, outline);

        const FT_Matrix widen{Oversampling << 16, 0, 0, 1 << 16};
        FT_Glyph_Transform(glyph, &widen, nullptr);
        const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        // Owned only from here, because a successful conversion frees the outline and puts the
        // bitmap glyph in its place, while a failed one leaves the outline to be freed.
        const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
        return drawn ? WithClearRim(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
    }

private:
    float InEms(hb_position_t units) const { return static_cast<float>(units) / _face->units_per_EM; }

    float Shape(char32_t character, char32_t next) const {
        const std::uint32_t pair[] = {character, next};
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_codepoints(buffer.get(), pair, next ? 2 : 1, 0, -1);
        hb_buffer_guess_segment_properties(buffer.get());
        // The guess picks right to left for some scripts, which would put `next` first and return
        // its advance instead.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);

        // Text is drawn one character at a time, so nothing may replace the pair's own glyphs.
        const auto off = [](hb_tag_t tag) {
            return hb_feature_t{tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        };
        const hb_feature_t features[] = {off(HB_TAG('l', 'i', 'g', 'a')), off(HB_TAG('c', 'a', 'l', 't'))};
        hb_shape(_shaper.get(), buffer.get(), features, std::size(features));
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        return count > 0 ? InEms(positions->x_advance) : 0;
    }

    void Thicken(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(_library.get(), &stroker);
        FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, which gives a solid, fatter glyph and not a hollow ring.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    /// The rim lets the glyph's edge fade out when it is drawn between pixels.
    static GlyphBitmap WithClearRim(const FT_BitmapGlyphRec& glyph) {
        const FT_Bitmap& coverage = glyph.bitmap;
        if (coverage.width == 0) return {};
        Bitmap bitmap{static_cast<int>(coverage.width) + 2 * Oversampling, static_cast<int>(coverage.rows) + 2};
        bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        for (unsigned y = 0; y < coverage.rows; ++y) {
            for (unsigned x = 0; x < coverage.width; ++x) {
                // Copies the coverage into all four bytes, so 0x80 becomes 0x80808080: white
                // already multiplied by its alpha.
                bitmap.pixels[(y + 1) * bitmap.width + x + Oversampling] =
                    coverage.buffer[y * coverage.pitch + x] * 0x01010101u;
            }
        }
        const Vec2 size{static_cast<float>(bitmap.width) / Oversampling, static_cast<float>(bitmap.height)};
        // Heights count upwards from the baseline, so this is the lower left corner. Coverage of
        // 10 by 7 with left 4 and top 7 makes a bitmap of 14 by 9, a size of 7 by 9 and a corner
        // at (1, -1), one shown pixel outside the glyph both ways.
        const Vec2 corner{static_cast<float>(glyph.left) / Oversampling - 1,
                          static_cast<float>(glyph.top + 1) - size.y};
        return {std::move(bitmap), {corner, corner + size}};
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    /// Freed with the library.
    FT_Face _face = nullptr;
    Owned<hb_font_t, hb_font_destroy> _shaper;
    std::unordered_map<std::uint64_t, float> _advances;
};

VectorRasterizer::VectorRasterizer(const std::filesystem::path& fontFolder) {
    for (const char* inFontOrder : {"Inter-Bold.otf", "Inter-ExtraBold.otf", "Vollkorn-Bold.ttf"}) {
        _faces.push_back(std::make_unique<Typeface>(fontFolder / inFontOrder));
    }
}

VectorRasterizer::~VectorRasterizer() = default;

Bitmap VectorRasterizer::DrawSvg(const std::string& svg, int width) {
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    // A height of 0 lets the picture keep its proportions.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(IMG_LoadSizedSVG_RW(source.get(), width, 0));
    if (!surface) throw std::runtime_error(std::string("Cannot draw a picture: ") + SDL_GetError());

    Bitmap bitmap{surface->w, surface->h,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(surface->w) * surface->h)};
    auto* out = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
    for (int y = 0; y < surface->h; ++y) {
        const auto* in =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, in += 4, out += 4) {
            // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where
            // plain division would give 50.
            for (int channel = 0; channel < 3; ++channel) out[channel] = (in[channel] * in[3] + 127) / 255;
            out[3] = in[3];
        }
    }
    return bitmap;
}

GlyphBitmap VectorRasterizer::DrawGlyph(Font font, char32_t character, float size, float outline) {
    return Face(font).Draw(character, size, outline);
}

float VectorRasterizer::Advance(Font font, char32_t character, char32_t next) {
    return Face(font).Advance(character, next);
}

float VectorRasterizer::CapHeight(Font font) {
    return Face(font).CapHeight();
}

}  // namespace quellmor
