#pragma once

#include <unordered_map>
#include <utility>

#include "platform/assets/Assets.h"

namespace quellmor {

/// A place in the atlas. The texture coordinates have their minimum at the top left.
struct AtlasRegion {
    int page = 0;
    Rect uv;
};

struct AtlasGlyph {
    AtlasRegion region;
    Rect box;
};

/// Pixels that the renderer has yet to copy into a page.
struct AtlasUpload {
    int page = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int x = 0;
    int y = 0;
    Bitmap bitmap;
};

/// Packs art and glyphs onto shared pages, each rasterised on first use at the size it is shown, so that a
/// frame needs few textures. It holds no texture itself: the renderer takes the uploads.
class Atlas {
public:
    explicit Atlas(Rasterizer& rasterizer) : _rasterizer(rasterizer) {}

    const AtlasRegion& OfPicture(const Picture& picture, int pixelWidth);
    const AtlasGlyph& OfGlyph(Font font, char32_t character, float pixelSize, float pixelOutline);
    const AtlasRegion& White();

    std::vector<AtlasUpload> TakeUploads() { return std::exchange(_uploads, {}); }

    /// Nothing is ever evicted singly. Between frames a full atlas is cleared, and refills with what is in use.
    bool Full() const;
    void Clear();

private:
    struct Shelf {
        int page = 0;
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    AtlasRegion Insert(const Bitmap& bitmap, Vec2 usedSize);
    AtlasUpload Allocate(int width, int height);
    int AddPage(int width, int height);

    Rasterizer& _rasterizer;
    std::unordered_map<const Picture*, std::unordered_map<int, AtlasRegion>> _pictures;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    std::optional<AtlasRegion> _white;
    std::vector<AtlasUpload> _uploads;
    std::vector<Shelf> _shelves;
    int _pageCount = 0;
    std::int64_t _pixelCount = 0;
};

}  // namespace quellmor
