/*
 * Finds or makes the atlas place of a picture, a glyph or plain white. On a miss the art is
 * rasterised, given a border and placed on a shelf, which is a horizontal strip of a page, and its
 * pixels are queued as an upload. Places stay valid until Clear forgets them all, so that must not
 * run while a frame still uses them.
 */
#include "platform/graphics/Atlas.h"

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"

namespace quellmor {
namespace {

// Large enough that a frame's art, the landscape's layers included, fits on one page at the design size, so that
// the order of drawing seldom changes the page.
constexpr int PageSize = 4096;
constexpr int LargestShared = PageSize;
// Shelf heights are multiples of this, so that bitmaps of nearly equal height can share one.
constexpr int ShelfStep = 8;
constexpr std::int64_t PixelBudget = std::int64_t{6} * PageSize * PageSize;

/// Repeats the outermost pixels once more, so that filtering at an edge never picks up a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded{bitmap.width + 2, bitmap.height + 2};
    padded.pixels.reserve(static_cast<std::size_t>(padded.width) * padded.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        // Clamping repeats the first and last rows, so a 3 by 2 bitmap becomes 5 by 4. The bitmap
        // must have at least one pixel.
        const auto row = bitmap.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, bitmap.height - 1)} * bitmap.width;
        padded.pixels.push_back(row[0]);
        padded.pixels.insert(padded.pixels.end(), row, row + bitmap.width);
        padded.pixels.push_back(row[bitmap.width - 1]);
    }
    return padded;
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

const AtlasRegion& Atlas::OfPicture(const Picture& picture, int pixelWidth) {
    auto& sizes = _pictures[&picture];
    if (const auto known = sizes.find(pixelWidth); known != sizes.end()) return known->second;
    const Bitmap bitmap = _rasterizer.DrawSvg(ReadFile(picture.file), pixelWidth);
    // The used height stays fractional: a 100 by 33 picture at width 50 uses 16.5 rows.
    return sizes[pixelWidth] = Insert(bitmap, picture.size * (pixelWidth / picture.size.x));
}

const AtlasGlyph& Atlas::OfGlyph(Font font, char32_t character, float pixelSize, float pixelOutline) {
    constexpr float StepsPerPixel = 4;
    // Quarter pixels keep the number of variants down: 13.2 and 13.3 both become 53 steps, drawn
    // at 13.25.
    const std::uint64_t size = RoundToInt<std::uint16_t>(pixelSize * StepsPerPixel);
    const std::uint64_t outline = RoundToInt<std::uint8_t>(pixelOutline * StepsPerPixel);
    const auto [entry, isNew] =
        _glyphs.try_emplace(static_cast<std::uint64_t>(font) << 56 | outline << 48 | size << 32 | character);
    if (isNew) {
        const auto [bitmap, box] =
            _rasterizer.DrawGlyph(font, character, size / StepsPerPixel, outline / StepsPerPixel);
        // A blank glyph keeps its default entry, so it takes no room and is not rasterised again.
        if (bitmap.width > 0) entry->second = {Insert(bitmap, ToVec2(bitmap.width, bitmap.height)), box};
    }
    return entry->second;
}

const AtlasRegion& Atlas::White() {
    if (!_white) _white = Insert({1, 1, {0xFFFFFFFF}}, {1, 1});
    return *_white;
}

bool Atlas::Full() const {
    return _pixelCount > PixelBudget;
}

void Atlas::Clear() {
    _pictures.clear();
    _glyphs.clear();
    _white.reset();
    _uploads.clear();
    _shelves.clear();
    // Page numbers start over, which is why uploads still waiting for the old pages had to go too.
    _pageCount = 0;
    _pixelCount = 0;
}

AtlasRegion Atlas::Insert(const Bitmap& bitmap, Vec2 usedSize) {
    Bitmap padded = WithGutter(bitmap);
    AtlasUpload& upload = _uploads.emplace_back(Allocate(padded.width, padded.height));
    upload.bitmap = std::move(padded);

    const Vec2 texel{1.0f / upload.pageWidth, 1.0f / upload.pageHeight};
    // Steps over the border, which only filtering may reach.
    const Vec2 corner = ToVec2(upload.x + 1, upload.y + 1);
    return {upload.page, {corner * texel, (corner + usedSize) * texel}};
}

AtlasUpload Atlas::Allocate(int width, int height) {
    if (std::max(width, height) > LargestShared) return {AddPage(width, height), width, height};

    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // A bitmap 40 high accepts shelves from 40 to 58 high, which limits the space wasted above
        // small art.
        const bool snug = candidate.height >= height && candidate.height <= height + height / 4 + ShelfStep;
        return snug && candidate.usedWidth + width <= PageSize;
    });
    if (shelf == _shelves.end()) {
        Shelf fresh{.height = (height + ShelfStep - 1) / ShelfStep * ShelfStep};
        // Without a shelf the page counts as full, which forces the first one to be added.
        const int top = _shelves.empty() ? PageSize : _shelves.back().y + _shelves.back().height;
        const bool fits = top + fresh.height <= PageSize;
        fresh.page = fits ? _shelves.back().page : AddPage(PageSize, PageSize);
        fresh.y = fits ? top : 0;
        // New shelves go last, so the back one tells how far the newest shared page is filled.
        shelf = _shelves.insert(shelf, fresh);
    }
    return {shelf->page, PageSize, PageSize, std::exchange(shelf->usedWidth, shelf->usedWidth + width), shelf->y};
}

int Atlas::AddPage(int width, int height) {
    _pixelCount += std::int64_t{width} * height;
    return _pageCount++;
}

}  // namespace quellmor
