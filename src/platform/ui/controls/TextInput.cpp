#include "platform/ui/controls/TextInput.h"

#include "platform/base/Utf8.h"
#include "platform/device/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Painter.h"
#include "platform/ui/input/InputRouter.h"

namespace quellmor {
namespace {

constexpr float CaretWidth = 2;

bool IsTypeable(char32_t character) {
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return !control && character != Utf8::Replacement;
}

float XBefore(const TextLayout& layout, std::size_t index) {
    if (index == 0) return 0;
    return layout.glyphs[index - 1].pen.x + layout.glyphs[index - 1].advance;
}

}  // namespace

std::string TextInput::Text() const {
    return Utf8::Encode(_text);
}

void TextInput::SetText(std::string_view text) {
    if (text == Text()) return;
    const std::u32string before = std::exchange(_text, {});
    _caret = 0;
    Insert(text);
    NoticeChange(before);
}

std::u32string TextInput::Shown() const {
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
    if (Focused()) InputRouter::Of(GetScene()).SetFocus(nullptr);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Focus();
    _caret = Owner().Require<TextInputView>().CaretAt(event.In(Owner()).x);
}

void TextInput::Insert(std::string_view text) {
    while (!text.empty() && _text.size() < maxLength) {
        const char32_t character = Utf8::Take(text);
        if (!IsTypeable(character) || (digitsOnly && (character < U'0' || character > U'9'))) continue;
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
        case Key::Left: _caret -= _caret > 0; break;
        case Key::Right: _caret += _caret < _text.size(); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _text.size(); break;
        case Key::Backspace:
            if (_caret > 0) Erase(--_caret);
            break;
        case Key::Delete: Erase(_caret); break;
        case Key::Paste: OnText(GetEngine().services.desktop.ClipboardText()); break;
        case Key::Escape:
        case Key::Tab:
        case Key::Enter:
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
    onLookChanged.Raise();
    onValueChanged.Raise(Text());
}

TextLayout TextInputView::LayOut() const {
    std::vector<RichText::Letter> letters;
    for (const char32_t character : Owner().Require<TextInput>().Shown())
        letters.push_back({character, _style.size});
    return TextLayout::Of(letters, _style, 0, GetEngine().services.assets.GetRasterizer());
}

std::size_t TextInputView::CaretAt(float x) const {
    const float along = x - Owner().Require<Widget>().InnerRect().min.x + _scroll;
    return std::ranges::count_if(LayOut().glyphs,
                                 [=](const auto& glyph) { return glyph.pen.x + glyph.advance / 2 < along; });
}

void TextInputView::Draw(Painter& painter, const ViewState& view) {
    const TextInput& input = Owner().Require<TextInput>();
    const Rect room = Owner().Require<Widget>().InnerRect();
    const TextLayout layout = LayOut();
    const double now = GetEngine().time.real;

    const float caretX = input.Focused() ? XBefore(layout, input.Caret()) : 0;
    if (std::exchange(_caretX, caretX) != caretX || !input.Focused()) _caretMoved = now;
    const float lastScroll = std::max(0.0f, XBefore(layout, layout.glyphs.size()) - room.Size().x);
    _scroll = std::clamp(std::min(_scroll, lastScroll), caretX - std::max(0.0f, room.Size().x), caretX);

    ViewState inside = view;
    inside.clip = view.clip.Intersection(view.matrix.Bounds(room.Shrunk(-CaretWidth)));
    const Vec2 left{room.min.x - _scroll, room.Centre().y};
    layout.Draw(painter, inside, left + Vec2{0, layout.size.y / 2}, _style, _style.color);
    if (input.Focused() && std::fmod(now - _caretMoved, 1.0) < 0.6) {
        painter.Fill(inside, Rect::Around(left + Vec2{caretX + CaretWidth / 2, 0}, {CaretWidth, layout.size.y}),
                     _caretColor);
    }
}

}  // namespace quellmor
