#pragma once

#include "platform/ui/layout/Widget.h"
#include "platform/ui/text/TextLayout.h"

namespace quellmor {

/// A rich text in its widget. Where it does not fit it shrinks, and past a limit it ends in an ellipsis.
class Label final : public WidgetContent {
public:
    explicit Label(const TextStyle& style) : _style(style) { color = style.color; }

    const std::string& Text() const { return _markup; }
    void SetText(std::string markup);
    /// For what a player wrote: no markup is taken from it.
    void SetPlainText(std::string_view text) { SetText(RichText::Escape(text)); }
    /// Also sets the colour.
    void SetStyle(const TextStyle& style);

    /// Part of the text has been left out.
    bool Truncated();

    Vec2 Measure(float maxWidth) override;
    void OnCreate() override;
    void Draw(Painter& painter, const ViewState& view) override;

private:
    void Changed();
    void Fit();
    bool TryFit(std::span<const RichText::Letter> letters, float scale);
    void Truncate();

    TextStyle _style;
    std::string _markup;
    std::vector<RichText::Letter> _letters;
    Handle<Widget> _widget;
    TextLayout _fitted;
    std::optional<Vec2> _fittedTo;
    bool _truncated = false;
};

}  // namespace quellmor
