/*
 * Edits a string of code points at a caret index and draws it. Typed, pasted and set text goes
 * through Insert, which filters and caps it, and each edit ends in NoticeChange, which compares it
 * with a copy taken before. The view stores no layout: it lays the text out afresh for each
 * question and turns caret indices into a line and an x, or back, through PlaceOf and Nearest, so
 * clicks, caret keys, height and drawing agree. Which field has the keyboard is known to the
 * InputRouter alone.
 */
#include "platform/ui/controls/TextInput.h"

#include <climits>

#include "platform/base/Utf8.h"
#include "platform/device/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Painter.h"
#include "platform/ui/input/InputRouter.h"

namespace quellmor {
namespace {

constexpr float CaretWidth = 2;

bool IsTypeable(char32_t character, bool multiline) {
    // Comes first because a line break is below 0x20 and would be refused as a control character.
    if (character == U'\n') return multiline;
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return !control && character != Utf8::Replacement;
}

}  // namespace

std::string TextInput::Text() const {
    return Utf8::Encode(_text);
}

void TextInput::SetText(std::string_view text) {
    if (text == Text()) return;
    // The old text is taken out so that maxLength counts the new text alone. The caret must be
    // back at 0 before Insert, which writes at the caret and leaves it after the last character.
    const std::u32string before = std::exchange(_text, {});
    _caret = 0;
    Insert(text);
    NoticeChange(before);
}

std::u32string TextInput::Shown() const {
    // One dot for each character keeps caret indices the same for the dots and the text.
    return masked ? std::u32string(_text.size(), U'•') : _text;
}

bool TextInput::Focused() const {
    return InputRouter::Of(GetScene()).Focus() == this;
}

void TextInput::Focus() {
    if (Running() && Interactable()) InputRouter::Of(GetScene()).SetFocus(this);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    // Only its own focus is given up; another field keeps the keyboard.
    if (Focused()) InputRouter::Of(GetScene()).SetFocus(nullptr);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Focus();
    _caret = Owner().Require<TextInputView>().CaretAt(event.In(Owner()));
}

void TextInput::Insert(std::string_view text) {
    while (!text.empty() && _text.size() < maxLength) {
        const char32_t character = Utf8::Take(text);
        // A refused character does not count towards maxLength: with digitsOnly, "1a2" inserts
        // "12".
        if (!IsTypeable(character, multiline) || (digitsOnly && (character < U'0' || character > U'9'))) continue;
        _text.insert(_caret++, 1, character);
    }
}

void TextInput::OnText(std::string_view text) {
    if (!Interactable()) return;
    const std::u32string before = _text;
    Insert(text);
    NoticeChange(before);
}

void TextInput::OnKey(Key key) {
    if (!Interactable()) return;
    switch (key) {
        // Subtracts one or nothing, so the unsigned index cannot wrap below 0.
        case Key::Left: _caret -= _caret > 0; break;
        case Key::Right: _caret += _caret < _text.size(); break;
        case Key::Home:
        case Key::End:
        case Key::Up:
        case Key::Down:
            if (multiline)
                _caret = Owner().Require<TextInputView>().CaretMoved(_caret, key);
            else if (key == Key::Home || key == Key::End)
                _caret = key == Key::Home ? 0 : _text.size();
            break;
        case Key::Backspace:
            // The caret steps back first and the character now at it goes. Erase itself leaves the
            // caret alone, which is what Delete needs.
            if (_caret > 0) Erase(--_caret);
            break;
        case Key::Delete: Erase(_caret); break;
        // By way of OnText, so a paste obeys the same filter and length as typing.
        case Key::Paste: OnText(GetEngine().services.desktop.ClipboardText()); break;
        case Key::Enter:
            if (multiline) {
                OnText("\n");
                break;
            }
            [[fallthrough]];
        case Key::Escape:
        case Key::Tab:
            // Focus is dropped before next asks for it, so if next is disabled or not
            // interactable, no field holds the keyboard.
            InputRouter::Of(GetScene()).SetFocus(nullptr);
            if (key != Key::Escape && next) next->Focus();
            if (key == Key::Enter && !next) onSubmit.Raise();
            break;
    }
}

void TextInput::Erase(std::size_t at) {
    if (at >= _text.size()) return;
    const std::u32string before = _text;
    _text.erase(at, 1);
    NoticeChange(before);
}

void TextInput::NoticeChange(const std::u32string& before) {
    if (_text == before) return;
    // The field is resized before the events, so listeners find its new height.
    if (multiline) Owner().Require<TextInputView>().Fit();
    onLookChanged.Raise();
    // The string is a temporary; a listener that keeps it must copy it.
    onValueChanged.Raise(Text());
}

// PlaceOf and Nearest use a caret index as a glyph index, which relies on one glyph for each
// character, line breaks included.
TextLayout TextInputView::LayOut() const {
    const TextInput& input = Owner().Require<TextInput>();
    std::vector<RichText::Letter> letters;
    for (const char32_t character : input.Shown()) letters.push_back({character, _style.size});
    TextStyle style = _style;
    style.wrap = input.multiline;
    const float width = Owner().Require<Widget>().InnerRect().Size().x;
    return TextLayout::Of(letters, style, std::max(width, 0.0f), GetEngine().services.assets.GetRasterizer());
}

float TextInputView::LineHeight() const {
    return TextLayout::Of({}, _style, 0, GetEngine().services.assets.GetRasterizer()).size.y;
}

TextInputView::Place TextInputView::PlaceOf(const TextLayout& layout, std::size_t caret) const {
    const float lineHeight = LineHeight();
    // Pens sit on the base line, which is within the line's own height below its top.
    const auto lineOf = [&](const TextLayout::Glyph& glyph) {
        return static_cast<int>(std::floor(-glyph.pen.y / lineHeight));
    };
    if (caret < layout.glyphs.size()) return {lineOf(layout.glyphs[caret]), layout.glyphs[caret].pen.x};
    if (layout.glyphs.empty()) return {};
    const TextLayout::Glyph& last = layout.glyphs.back();
    // After a final line break the caret stands on a line that has no glyph yet.
    if (last.letter.character == U'\n') return {lineOf(last) + 1, 0};
    return {lineOf(last), last.pen.x + last.advance};
}

// Pairs compare the line first and x second, so a caret on the closest line wins however far off
// its x is. On a tie the earlier caret stays. The loop includes the place after the last
// character.
std::size_t TextInputView::Nearest(const TextLayout& layout, int line, float x) const {
    std::size_t best = 0;
    std::pair<int, float> bestDistance{INT_MAX, INFINITY};
    for (std::size_t caret = 0; caret <= layout.glyphs.size(); ++caret) {
        const Place place = PlaceOf(layout, caret);
        const std::pair distance{std::abs(place.line - line), std::abs(place.x - x)};
        if (distance < bestDistance) std::tie(best, bestDistance) = std::pair(caret, distance);
    }
    return best;
}

std::size_t TextInputView::CaretAt(Vec2 point) const {
    const Rect room = Owner().Require<Widget>().InnerRect();
    const TextLayout layout = LayOut();
    const bool multiline = Owner().Require<TextInput>().multiline;
    const int line =
        multiline ? static_cast<int>(std::floor((room.max.y + _scrollDown - point.y) / LineHeight())) : 0;
    return Nearest(layout, line, point.x - room.min.x + _scroll);
}

std::size_t TextInputView::CaretMoved(std::size_t caret, Key key) const {
    const TextLayout layout = LayOut();
    const Place place = PlaceOf(layout, caret);
    const std::size_t end = layout.glyphs.size();
    switch (key) {
        case Key::Home:
            while (caret > 0 && PlaceOf(layout, caret - 1).line == place.line) --caret;
            return caret;
        // A caret at a wrap belongs to the lower line, so End stops before the character that
        // starts it.
        case Key::End:
            while (caret < end && PlaceOf(layout, caret + 1).line == place.line) ++caret;
            return caret;
        // From the first line Up goes to the start of the text, as Down goes to its end from the
        // last.
        case Key::Up: return place.line == 0 ? 0 : Nearest(layout, place.line - 1, place.x);
        case Key::Down:
            return place.line == PlaceOf(layout, end).line ? end : Nearest(layout, place.line + 1, place.x);
        default: return caret;
    }
}

void TextInputView::Fit() {
    const TextLayout layout = LayOut();
    Widget& widget = Owner().Require<Widget>();
    // Must be read before the first write below, as the placement then holds the grown height and
    // the field could not shrink back.
    if (!_leastHeight) _leastHeight = widget.GetPlacement().height.value_or(widget.Size().y);
    const float padding = widget.GetLayout().padding.top + widget.GetLayout().padding.bottom;
    const int lines = PlaceOf(layout, layout.glyphs.size()).line + 1;
    // With lines of 20, padding 10, a least height of 30 and maxHeight 90, one line gives 30,
    // three give 70 and six give 90. The inner max keeps the bounds in order when maxHeight is
    // below the least height.
    const float height =
        std::clamp(lines * LineHeight() + padding, *_leastHeight, std::max(*_leastHeight, maxHeight));
    if (widget.GetPlacement().height != height) widget.EditPlacement().height = height;
}

void TextInputView::Draw(Painter& painter, const ViewState& view) {
    const TextInput& input = Owner().Require<TextInput>();
    const Rect room = Owner().Require<Widget>().InnerRect();
    const TextLayout layout = LayOut();
    const double now = GetEngine().time.real;
    if (input.multiline) Fit();

    // Without focus the caret counts as at the start, which scrolls the text back to its
    // beginning.
    const Place caret = input.Focused() ? PlaceOf(layout, input.Caret()) : Place{};
    // The blink starts over when the caret's x changes, and waits at its start while the field
    // lacks focus.
    if (std::exchange(_caretX, caret.x) != caret.x || !input.Focused()) _caretMoved = now;
    ViewState inside = view;
    // The clip is wider than the room by the caret's width, so a caret at the very edge still
    // shows.
    inside.clip = view.clip.Intersection(view.matrix.Bounds(room.Shrunk(-CaretWidth)));
    const float lineHeight = LineHeight();

    if (input.multiline) {
        // Lines scroll by, so that the caret's line shows.
        const float shown = room.Size().y;
        const float lastScroll =
            std::max(0.0f, (PlaceOf(layout, layout.glyphs.size()).line + 1) * lineHeight - shown);
        _scrollDown = std::clamp(std::min(_scrollDown, lastScroll), (caret.line + 1) * lineHeight - shown,
                                 caret.line * lineHeight);
        _scrollDown = std::max(_scrollDown, 0.0f);
        _scroll = 0;
    } else {
        const float lastScroll = std::max(0.0f, PlaceOf(layout, layout.glyphs.size()).x - room.Size().x);
        // In a room 100 wide, a caret at 130 needs a scroll from 30 to 130. A negative width
        // counts as 0, as std::clamp needs its low bound not above the high one.
        _scroll = std::clamp(std::min(_scroll, lastScroll), caret.x - std::max(0.0f, room.Size().x), caret.x);
    }

    const Vec2 topLeft = input.multiline ? Vec2{room.min.x, room.max.y + _scrollDown}
                                         : Vec2{room.min.x - _scroll, room.Centre().y + layout.size.y / 2};
    layout.Draw(painter, inside, topLeft, _style, _style.color);
    if (input.Focused() && std::fmod(now - _caretMoved, 1.0) < 0.6) {
        const float middle = input.multiline ? topLeft.y - (caret.line + 0.5f) * lineHeight : room.Centre().y;
        const float height = input.multiline ? lineHeight : layout.size.y;
        painter.Fill(inside, Rect::Around({topLeft.x + caret.x + CaretWidth / 2, middle}, {CaretWidth, height}),
                     _caretColor);
    }
}

}  // namespace quellmor
