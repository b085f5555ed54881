/*
 * Checks which clips sound after one-shots, loops and taps on controls, by asking the mixer for
 * the names now sounding. The controller comes from the scene that the base fixture has already
 * filled with the presentation components.
 */
#include "presentation/ScreenTest.h"
#include "presentation/audio/AudioController.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"

namespace quellmor {
namespace {

class AudioTest : public ScreenTest {
protected:
    AudioController& audio = AudioController::Instance(GetScene());
};

TEST_F(AudioTest, AClipIsNotRestartedWhileItSounds) {
    engine.time.scale = 0;
    // The repeated name is not started again while it sounds, and the unknown one adds nothing.
    // Game time stands still, yet the clips must play to their end.
    for (const char* name : {"GoldSpend", "Nowhere", "GoldSpend", "GemSpend"}) audio.PlayOneShot(name);
    EXPECT_THAT(mixer.Sounding(), ElementsAre("GoldSpend", "GemSpend"));
    Run(3);
    audio.PlayOneShot("GoldSpend");
    EXPECT_THAT(mixer.Sounding(), ElementsAre("GoldSpend"));
}

TEST_F(AudioTest, ALoopEndsWithItsTimeOrAfterAOneShot) {
    audio.PlayLoop("GoldSpend", 4);
    Run(3.9);
    EXPECT_THAT(mixer.Sounding(), ElementsAre("GoldSpend"));
    Run(0.2);
    EXPECT_THAT(mixer.Sounding(), IsEmpty());

    audio.PlayLoop("GoldSpend", 60);
    // The end of the one-shot also ends the loop, long before its 60 seconds are over.
    audio.PlayOneShot("GemSpend");
    Run(3);
    EXPECT_THAT(mixer.Sounding(), IsEmpty());
}

TEST_F(AudioTest, ControlsClickEvenWhenTheyHideThemselves) {
    Handle<Object> button;
    Show(ui::Row(
        {.gap = 40}, ui::Switch("toggle"),
        ui::IconButton("button", "icons/bag").Into(button).OnClick(Root(), [&] { button->SetActive(false); })));
    for (const char* control : {"toggle", "button"}) {
        Tap(control);
        EXPECT_THAT(mixer.Sounding(), ElementsAre("ButtonsClickSuccess")) << control;
        // Lets the click die away; otherwise the first control's clip could pass for the second's.
        Run(1);
    }
}

}  // namespace
}  // namespace quellmor
