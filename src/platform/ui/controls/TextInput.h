#pragma once

#include "platform/ui/controls/Control.h"
#include "platform/ui/text/TextLayout.h"

namespace quellmor {

/// A text that the player types, on one line or, when it is multiline, on as many as it wraps to. A TextInputView
/// on the same object shows it.
class TextInput final : public Control, public KeyboardHandler {
public:
    /// In characters.
    std::size_t maxLength = 100;
    bool masked = false;
    /// Takes the digits 0 to 9 and drops whatever else is typed.
    bool digitsOnly = false;
    /// Enter starts a new line, the text wraps, and Home, End, Up and Down go by the lines as they show.
    bool multiline = false;
    /// Where Tab goes, and Enter too.
    Handle<TextInput> next;

    Event<const std::string&> onValueChanged;
    /// Enter, in a field that has no next.
    Event<> onSubmit;

    std::string Text() const;
    /// Raises onValueChanged only when the text changes, so a listener may correct it.
    void SetText(std::string_view text);
    /// The text as it shows: dots when it is masked.
    std::u32string Shown() const;

    std::size_t Caret() const { return _caret; }
    bool Focused() const;
    void Focus();

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;

private:
    void Insert(std::string_view text);
    void Erase(std::size_t at);
    void NoticeChange(const std::u32string& before);

    std::u32string _text;
    std::size_t _caret = 0;
};

/// Draws the TextInput of its object with a blinking caret, scrolled so that the caret shows.
class TextInputView final : public Graphic {
public:
    TextInputView(const TextStyle& style, const Color& caretColor) : _style(style), _caretColor(caretColor) {}

    /// A multiline field grows with its text from the height that it was given up to this one, then scrolls.
    float maxHeight = 0;

    /// The place between characters that is nearest to a local point.
    std::size_t CaretAt(Vec2 point) const;
    /// Where Home, End, Up or Down take the caret along the shown lines.
    std::size_t CaretMoved(std::size_t caret, Key key) const;
    /// Sizes a multiline field to its text's lines; it does so as its text changes and as it draws.
    void Fit();

    void Draw(Painter& painter, const ViewState& view) override;

private:
    struct Place {
        int line = 0;
        float x = 0;
    };

    TextLayout LayOut() const;
    float LineHeight() const;
    Place PlaceOf(const TextLayout& layout, std::size_t caret) const;
    std::size_t Nearest(const TextLayout& layout, int line, float x) const;

    TextStyle _style;
    Color _caretColor;
    float _scroll = 0;
    float _scrollDown = 0;
    std::optional<float> _leastHeight;
    float _caretX = 0;
    double _caretMoved = 0;
};

}  // namespace quellmor
