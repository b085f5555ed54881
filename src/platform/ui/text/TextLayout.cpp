/*
 * Breaks letters into lines, gives each glyph a pen position, and draws the result. Of computes
 * the advances first, then cuts off one line after another with LineLength while the size grows
 * downwards. Pens are relative to the top left corner, with y negative, and Draw adds the corner.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/graphics/Painter.h"

namespace quellmor {
namespace {

constexpr float LineHeight = 1.3f;
constexpr float ShadowDrop = 1.5f;
/// A text that is given exactly the width it measured must not wrap over a rounding error.
constexpr float Slack = 0.01f;

using Glyphs = std::span<TextLayout::Glyph>;

bool IsSpace(const TextLayout::Glyph& glyph) {
    return glyph.letter.character == ' ' || glyph.letter.character == '\n';
}

float WidthWithoutTrailingSpace(Glyphs line) {
    while (!line.empty() && IsSpace(line.back())) line = line.first(line.size() - 1);
    float width = 0;
    for (const auto& glyph : line) width += glyph.advance;
    return width;
}

/// How many glyphs go on the next line; at least one.
std::size_t LineLength(Glyphs rest, float maxWidth, bool& brokeWord) {
    // Counts the glyphs up to and including the last place to break; 0 means there is none yet.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t character = rest[i].letter.character;
        if (character == '\n') return i + 1;
        width += rest[i].advance;
        // Spaces may stick out, as they are not counted at a line's end. The test on i keeps at
        // least one glyph on the line, without which the loop in Of would not end.
        if (!IsSpace(rest[i]) && width > maxWidth + Slack && i > 0) {
            brokeWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        // A hyphen allows a break only after a non-space, so the one in "a -5" stays with its
        // number.
        if (character == ' ' || (character == '-' && i > 0 && !IsSpace(rest[i - 1]))) lastBreak = i + 1;
    }
    return rest.size();
}

}  // namespace

TextLayout TextLayout::Of(std::span<const RichText::Letter> letters, const TextStyle& style, float maxWidth,
                          Rasterizer& metrics, float scale) {
    TextLayout layout;
    layout.glyphs.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        RichText::Letter letter = letters[i];
        letter.size *= scale;
        const char32_t next =
            i + 1 < letters.size() && letters[i + 1].character > ' ' ? letters[i + 1].character : 0;
        layout.glyphs.push_back({letter, {}, metrics.Advance(style.font, letter.character, next) * letter.size});
    }

    const float capHeight = metrics.CapHeight(style.font);
    for (Glyphs rest = layout.glyphs; !rest.empty();) {
        const Glyphs line = rest.first(LineLength(rest, style.wrap ? maxWidth : INFINITY, layout.brokeWord));
        rest = rest.subspan(line.size());

        // Capitals are centred on the line, which is what looks centred on a button.
        const float tallest =
            std::ranges::max(line, {}, [](const Glyph& glyph) { return glyph.letter.size; }).letter.size;
        const float width = WidthWithoutTrailingSpace(line);
        // The full width is not known yet, so lines start relative to their alignment point and
        // are shifted after the loop. Centred lines of 100 and 60 start at -50 and -30, and end up
        // at 0 and 20.
        Vec2 pen{-width * style.align.fraction, -layout.size.y - tallest * (LineHeight + capHeight) / 2};
        for (Glyph& glyph : line) {
            glyph.pen = pen;
            pen.x += glyph.advance;
        }
        layout.size = {std::max(layout.size.x, width), layout.size.y + tallest * LineHeight};
    }

    for (Glyph& glyph : layout.glyphs) glyph.pen.x += layout.size.x * style.align.fraction;
    // An empty text still takes the height of one line.
    if (letters.empty()) layout.size.y = style.size * scale * LineHeight;
    return layout;
}

void TextLayout::Draw(Painter& painter, const ViewState& view, Vec2 topLeft, const TextStyle& style,
                      const Color& tint) const {
    const auto pass = [&](float drop, float outline) {
        for (const Glyph& glyph : glyphs) {
            if (IsSpace(glyph)) continue;
            // The tint's alpha is taken out here and multiplied in once below, so that a fade also
            // reaches letters with a colour of their own.
            const Color color = outline > 0 ? style.outlineColor : glyph.letter.color.value_or(tint.WithAlpha(1));
            painter.DrawGlyph(view, style.font, glyph.letter.character, topLeft + glyph.pen - Vec2{0, drop},
                              glyph.letter.size, outline, color.WithAlpha(color.a * tint.a));
        }
    };
    // Whole passes, from back to front, keep one glyph's outline from covering its neighbour's
    // face. A text without an outline gets no shadow either.
    if (style.outline > 0) {
        pass(ShadowDrop, style.outline);
        pass(0, style.outline);
    }
    pass(0, 0);
}

}  // namespace quellmor
