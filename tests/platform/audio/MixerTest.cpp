#include <gmock/gmock.h>

#include "platform/world/AudioSource.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

constexpr const char* Coins = "GoldSpend";

float PeakOf(int voices, float decibels) {
    Mixer mixer(ContentFolder() / "sounds");
    mixer.SetLevel("fx", decibels);
    for (int i = 0; i < voices; ++i) mixer.Play(Coins, "fx", false);
    std::vector<float> second(SampleRate * 2);
    mixer.Mix(second);
    return std::abs(std::ranges::max(second, {}, [](float sample) { return std::abs(sample); }));
}

TEST(MixerTest, LevelsAreDecibelsAndTheLoudestNeverClips) {
    EXPECT_NEAR(PeakOf(1, -20), PeakOf(1, 0) / 10, 1e-4);
    EXPECT_EQ(PeakOf(1, Mixer::Silence), 0);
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

    source.SetLoop(false);
    game.Run(1);
    EXPECT_THAT(game.mixer.Sounding(), ElementsAre());

    source.SetLoop(true);
    source.Play();
    game.engine.ReloadScene();
    game.Frame();
    EXPECT_THAT(game.mixer.Sounding(), ElementsAre());
}

}  // namespace
}  // namespace quellmor
