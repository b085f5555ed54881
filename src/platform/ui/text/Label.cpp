/*
 * Fits a rich text into its widget's inner rectangle. Changed parses the markup and asks for a new
 * layout; Measure reports the size at full scale, while Fit, run lazily from Draw and Truncated,
 * tries smaller scales and at last cuts the text.
 */
#include "platform/ui/text/Label.h"

#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"

namespace quellmor {
namespace {

/// Few and fixed, because each size costs its own glyphs in the atlas.
constexpr std::array ShrinkSteps{1.0f, 0.93f, 0.86f, 0.79f, 0.72f, 0.65f};
constexpr float Slack = 0.5f;

}  // namespace

void Label::OnCreate() {
    _widget = Owner().Require<Widget>();
    _widget->SetContent(*this);
}

void Label::SetText(std::string markup) {
    if (markup == _markup) return;
    _markup = std::move(markup);
    Changed();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    color = style.color;
    Changed();
}

void Label::Changed() {
    _letters = RichText::Parse(_markup, _style.size);
    // The room may stay the same while the text or style differs, so Fit has to forget it.
    _fittedTo.reset();
    if (_widget) _widget->Invalidate();
}

Vec2 Label::Measure(float maxWidth) {
    const Vec2 size = TextLayout::Of(_letters, _style, maxWidth, GetEngine().services.assets.GetRasterizer()).size;
    return {std::min(size.x, maxWidth), size.y};
}

bool Label::TryFit(std::span<const RichText::Letter> letters, float scale) {
    // Each try overwrites _fitted, even one that fails, so the last try is what gets drawn.
    _fitted = TextLayout::Of(letters, _style, _fittedTo->x, GetEngine().services.assets.GetRasterizer(), scale);
    return letters.empty() || (_fitted.size.x <= _fittedTo->x + Slack && _fitted.size.y <= _fittedTo->y + Slack);
}

void Label::Fit() {
    const Vec2 room = _widget->InnerRect().Size();
    if (std::exchange(_fittedTo, room) == room) return;
    // Stops at the first scale that fits, which is the largest. A scale that splits a word is
    // passed over, except at the last step.
    _truncated = std::ranges::none_of(ShrinkSteps, [this](float scale) {
        return TryFit(_letters, scale) && (!_fitted.brokeWord || scale == ShrinkSteps.back());
    });
    if (_truncated) Truncate();
}

void Label::Truncate() {
    const auto fitsCutTo = [this](std::size_t length) {
        std::vector<RichText::Letter> kept(_letters.begin(), _letters.begin() + length);
        kept.back().character = U'…';
        return TryFit(kept, ShrinkSteps.back());
    };
    // The search keeps longest as a length that fits, or 1 untested, and tooLong as one that does
    // not. If 6 of 10 letters fit, it tries 5, 7 and 6. Lengths include the ellipsis.
    std::size_t longest = 1;
    for (std::size_t tooLong = _letters.size(); longest + 1 < tooLong;) {
        const std::size_t middle = (longest + tooLong) / 2;
        (fitsCutTo(middle) ? longest : tooLong) = middle;
    }
    // The last try may have been one that failed, so the chosen length is laid out again.
    fitsCutTo(longest);
}

bool Label::Truncated() {
    Fit();
    return _truncated;
}

void Label::Draw(Painter& painter, const ViewState& view) {
    Fit();
    const Rect room = _widget->InnerRect();
    const Vec2 spare = room.Size() - _fitted.size;
    _fitted.Draw(painter, view, {room.min.x + spare.x * _style.align.fraction, room.max.y - spare.y / 2}, _style,
                 color);
}

}  // namespace quellmor
