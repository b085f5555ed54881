#pragma once

#include <span>

#include "platform/assets/Rasterizer.h"
#include "platform/engine/Visual.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/text/RichText.h"

namespace quellmor {

struct TextStyle {
    Font font = Font::Body;
    float size = 14;
    Color color;
    /// An outlined text also has a shadow in the outline's colour.
    float outline = 0;
    Color outlineColor;
    Align align = Align::Centre;
    /// Without wrapping, only a line break starts a new line.
    bool wrap = false;

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(Align value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// Letters set in lines, in design units. The origin is the top left corner of the block.
struct TextLayout {
    struct Glyph {
        RichText::Letter letter;
        Vec2 pen;
        float advance = 0;
    };

    std::vector<Glyph> glyphs;
    Vec2 size;
    /// A word was too long for a line of its own.
    bool brokeWord = false;

    /// `scale` multiplies every letter's size.
    static TextLayout Of(std::span<const RichText::Letter> letters, const TextStyle& style, float maxWidth,
                         Rasterizer& metrics, float scale = 1);

    /// The tint colours the letters that markup has not, and its alpha fades all.
    void Draw(Painter& painter, const ViewState& view, Vec2 topLeft, const TextStyle& style,
              const Color& tint) const;
};

}  // namespace quellmor
