/*
 * Plays real clips through the mixer and inspects either the samples it produces or the list of
 * clips still sounding. Some tests drive a bare mixer and read its buffer, while the loop test
 * goes through a component in a scene, where time and reloads matter too. Buffers hold two samples
 * for each frame, one per channel.
 */
#include <gmock/gmock.h>

#include "platform/world/AudioSource.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

constexpr const char* Coins = "GoldSpend";

// Starts all voices together in a new mixer and mixes one second. The maximum is chosen by
// absolute value but returned with its sign, hence the second abs.
float PeakOf(int voices, float decibels) {
    Mixer mixer(ContentFolder() / "sounds");
    mixer.SetLevel("fx", decibels);
    for (int i = 0; i < voices; ++i) mixer.Play(Coins, "fx", false);
    std::vector<float> second(SampleRate * 2);
    mixer.Mix(second);
    return std::abs(std::ranges::max(second, {}, [](float sample) { return std::abs(sample); }));
}

TEST(MixerTest, LevelsAreDecibelsAndTheLoudestNeverClips) {
    // Minus 20 decibels is a factor of 10^(-20/20), a tenth.
    EXPECT_NEAR(PeakOf(1, -20), PeakOf(1, 0) / 10, 1e-4);
    EXPECT_EQ(PeakOf(1, Mixer::Silence), 0);
    // Eight voices at ten times the amplitude would go far past full scale, yet the peak has to
    // stay just below 1.
    EXPECT_THAT(PeakOf(8, 20), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.0f)));
}

TEST(MixerTest, ALoopLastsUntilItIsLetGoOrItsSourceEnds) {
    TestEngine game;
    auto& source = game.Root().AddChild().Add<AudioSource>("fx");
    source.clip = Coins;
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot("GemSpend");
    EXPECT_THAT(game.mixer.Sounding(), ElementsAre(Coins, "GemSpend"));
    game.Run(3);
    EXPECT_THAT(game.mixer.Sounding(), ElementsAre(Coins));

    // Letting go of the loop does not cut the clip: it plays to its end, which comes within the
    // second.
    source.SetLoop(false);
    game.Run(1);
    EXPECT_THAT(game.mixer.Sounding(), ElementsAre());

    source.SetLoop(true);
    source.Play();
    // The source dies with its scene and takes its loop with it.
    game.engine.ReloadScene();
    game.Frame();
    EXPECT_THAT(game.mixer.Sounding(), ElementsAre());
}

TEST(MixerTest, AClipIsDecodedOnlyAsFarAsItIsPlayedAndTakesNoRoomToSpare) {
    SoundClip music = SoundClip::Load(ContentFolder() / "sounds" / "MeadowTheme.ogg");
    EXPECT_NEAR(music.Seconds(), 60, 0.1);
    // One second is asked for, which is twice the sample rate in samples. The upper bound allows
    // less than half a second of extra decoding.
    EXPECT_THAT(music.DecodedTo(SampleRate).size(),
                testing::AllOf(testing::Ge(SampleRate * 2), testing::Lt(SampleRate * 3)));
    // Asking for one frame past the end gives the whole clip and no more.
    const std::vector<std::int16_t>& whole = music.DecodedTo(music.Frames() + 1);
    EXPECT_EQ(whole.size(), music.Frames() * music.Channels());
    EXPECT_EQ(whole.capacity(), whole.size());
}

TEST(MixerTest, ALoopStartsOverWhereItEnds) {
    Mixer mixer(ContentFolder() / "sounds");
    mixer.SetLevel("fx", -20);
    mixer.Play(Coins, "fx", true);
    const std::size_t frames = mixer.Clip(Coins).Frames();
    // Two passes of the clip, two samples a frame.
    std::vector<float> twice(frames * 4);
    mixer.Mix(twice);
    EXPECT_THAT(std::span(twice).subspan(frames * 2),
                testing::ElementsAreArray(std::span(twice).first(frames * 2)));
    // Without this, two silent halves would also count as equal.
    EXPECT_THAT(twice, testing::Contains(testing::Ne(0.0f)));
}

}  // namespace
}  // namespace quellmor
