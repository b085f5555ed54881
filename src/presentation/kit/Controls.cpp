/*
 * Builds switches, choices, sliders, text boxes and scroll areas around the platform's Toggle,
 * Slider, TextInput and ScrollView. Dressed steps carry the state of a control over to its
 * pictures and parts, while the control itself stays the only owner of the value. Parts are found
 * by the names "fill", "knob" and "placeholder", so a name has to change in both places at once.
 * Two private components do what needs a frame update: SwitchKnob is sent to its side by the
 * switch's step, and ScrollThumb reads its ScrollView by itself.
 */
#include "presentation/kit/Controls.h"

#include "platform/engine/Engine.h"
#include "presentation/audio/AudioPlayers.h"

namespace quellmor::ui {
namespace {

constexpr float KnobSize = 30;

/// Slides a switch's knob to its side, and runs only while the knob is on its way.
class SwitchKnob final : public Component {
public:
    // Distance from the middle to either side, so a full slide covers 28 and takes about 0.11
    // seconds at the speed below.
    static constexpr float Travel = 14;

    // Only sets the goal and wakes the component; OnUpdate does the moving and switches it off
    // again on arrival.
    void Follow(const Toggle& toggle) {
        _target = toggle.IsOn() ? Travel : -Travel;
        SetEnabled(true);
    }

    // Puts the knob at its side at once, so a new switch does not start with a slide. Without an
    // earlier Follow that is the off side.
    void OnCreate() override { Owner().pose.offset.x = _target; }
    void OnUpdate(float) override {
        float& x = Owner().pose.offset.x;
        // Uses the engine's real delta, so the slide does not depend on the scale of the game's
        // time.
        const float reach = GetEngine().time.realDelta * Speed;
        // Moves towards the target by at most `reach`. From -14 to 14 with a reach of 4, the
        // target is clamped to between -18 and -10, which gives -10. Within reach the clamp
        // returns the target itself, so the exact comparison below does become equal.
        x = std::clamp(_target, x - reach, x + reach);
        SetEnabled(x != _target);
    }

private:
    static constexpr float Speed = 260;
    float _target = -Travel;
};

/// Shows how much of a scroll view's content is in view, and which part.
class ScrollThumb final : public Component {
public:
    void OnLateUpdate(float) override {
        // The thumb must lie under an object with a ScrollView, as Scroll arranges it.
        const ScrollView& scroll = *Owner().GetInParents<ScrollView>();
        // Hidden by opacity and not deactivated, so that this update keeps running and can show
        // the thumb once the content outgrows the view.
        Owner().opacity = scroll.Range() > 0 ? 1 : 0;
        // Also keeps the division by the range below from dividing by zero.
        if (scroll.Range() <= 0) return;

        Widget& thumb = Owner().Require<Widget>();
        const float height = scroll.Owner().Require<Widget>().Size().y;
        // The thumb takes the share of the view's height that the view has of the whole content: a
        // view of 200 with a range of 300 gives 200 * 200 / 500 = 80. Very long content stops at
        // Shortest, so the thumb stays visible.
        const Vec2 size{Width, std::max(Shortest, height * height / (height + scroll.Range()))};
        if (thumb.Size() != size) thumb.SetSize(size);
        // Zero is the top and negative is down: with a view of 200 and a thumb of 80, halfway
        // gives (80 - 200) * 0.5 = -60. The clamp keeps the thumb inside the view when the offset
        // runs past either end.
        thumb.SetAnchoredPosition({0, (size.y - height) * Clamp01(scroll.Offset() / scroll.Range())});
    }

    static constexpr float Width = 5;
    static constexpr float Shortest = 28;
};

// Serves both Slider and Meter, and needs an Image on a part named "fill" below the slider's
// object.
void ShowFraction(const quellmor::Slider& slider) {
    slider.Owner().Find("fill")->Require<Image>().fillAmount = slider.Fraction();
}

// The common base of Field and TextArea. The placeholder is a label of its own in the style of the
// typed text, apart from its colour, and is active only while the text is empty.
Node TextBox(std::string id, Text placeholder, Insets padding) {
    const TextStyle style{.size = 18, .color = Theme::Ink, .align = Align::Start};
    return Stack({.padding = padding},
                 Label(std::move(placeholder), style.Colored(Theme::MutedOnPaper)).Name("placeholder"))
        .Height(48)
        .Background(FieldPicture)
        .Id(std::move(id))
        .With<TextInputView>(style, Theme::Select)
        .With<TextInput>()
        .Dressed<TextInput>(
            [](TextInput& input) { input.Owner().Find("placeholder")->SetActive(input.Text().empty()); });
}

}  // namespace

Node Switch(std::string id) {
    return Stack({}, Icon("ui/switch-knob", 28).With<SwitchKnob>())
        .Size(60, 32)
        .Background("ui/switch-off")
        .Id(std::move(id))
        .With<ButtonAudioPlayer>()
        .With<Toggle>()
        .Dressed<Toggle>([](Toggle& toggle) {
            toggle.Owner().Require<Image>().SetPicture(toggle.IsOn() ? "ui/switch-on" : "ui/switch-off");
            // The picture changes at once, while the knob gets only a new goal and slides there.
            toggle.Owner().GetInChildren<SwitchKnob>()->Follow(toggle);
        });
}

Node Choice(std::string id, Node content) {
    return Stack({.padding = {Theme::Padding, 0, Theme::Padding, 3}}, std::move(content))
        .Height(Theme::ButtonHeight)
        .Background("ui/track")
        .Id(std::move(id))
        .With<ButtonAudioPlayer>()
        .With<Toggle>()
        .Dressed<Toggle>([](Toggle& toggle) {
            toggle.Owner().Require<Image>().SetPicture(toggle.IsOn() ? "ui/button-secondary" : "ui/track");
        })
        .Setup<Toggle>([](Toggle& toggle) { toggle.radio = true; });
}

Node Slider(std::string id) {
    Node track =
        Stack({.padding = 2}, Node().Name("fill").With<Image>("ui/bar-blue")).Height(16).Background("ui/bar-track");
    return Stack({.padding = {KnobSize / 2, 0}}, std::move(track).At(Anchor::Fill).Margin({KnobSize / 4, 0}),
                 Icon("ui/slider-knob", KnobSize).Name("knob").At(Anchor::Left))
        .Height(KnobSize)
        .Id(std::move(id))
        .With<quellmor::Slider>()
        .Dressed<quellmor::Slider>([](quellmor::Slider& slider) {
            ShowFraction(slider);
            // The knob is placed by a fraction of the width and not by an offset, so a value of
            // 0.25 stays at a quarter when the slider is resized. It relies on the anchor that At
            // has set.
            slider.Owner().Find("knob")->Require<Widget>().EditPlacement().anchor->x.fraction = slider.Fraction();
        });
}

Node Meter(std::string id, float height) {
    // Bar supplies the "fill" part that ShowFraction looks for. The slider is made not
    // interactable, so its value comes from code and not from the player.
    return Bar(BarColor::Gold, height)
        .Id(std::move(id))
        .With<quellmor::Slider>()
        .Setup<quellmor::Slider>([](quellmor::Slider& meter) { meter.SetInteractable(false); })
        .Dressed<quellmor::Slider>(ShowFraction);
}

Node Field(std::string id, Text placeholder) {
    return TextBox(std::move(id), std::move(placeholder), {14, 2, 14, 0});
}

Node TextArea(std::string id, Text placeholder, float maxHeight) {
    // Runs on top of what TextBox has set up, which is why both components can be required here.
    return TextBox(std::move(id), std::move(placeholder), {14, 12, 14, 12}).Do([maxHeight](Object& object) {
        object.Require<TextInput>().multiline = true;
        object.Require<TextInputView>().maxHeight = maxHeight;
    });
}

Node Scroll(Node content) {
    // The offset is the thumb's width plus 1, so the thumb needs 6 units of free room to the right
    // of the scroll area.
    Node thumb = Node()
                     .Size(ScrollThumb::Width)
                     .At(Anchor::TopRight, {ScrollThumb::Width + 1, 0})
                     .Background("ui/thumb", Theme::Ink.WithAlpha(0.4f));
    return Arranged(Flow::Scroll, {}, std::move(content), std::move(thumb).With<ScrollThumb>()).With<ScrollView>();
}

}  // namespace quellmor::ui
