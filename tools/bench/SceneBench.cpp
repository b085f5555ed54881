/*
 * Times whole frames, each an engine step followed by a paint of the scene, under two loads: many
 * inactive objects, and many moving sprites with changing labels. The benchmarks fill the engine's
 * root and hand the engine to RunFrames, which owns the painter and the loop.
 */
#include <benchmark/benchmark.h>

#include "platform/graphics/Painter.h"
#include "platform/ui/Node.h"
#include "platform/ui/text/Label.h"
#include "platform/world/SortingGroup.h"
#include "platform/world/Sprite.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

struct Orbit final : Component {
    void OnUpdate(float deltaTime) override {
        Owner().position = Owner().position.Rotated(40 * deltaTime);
        Owner().rotation += 90 * deltaTime;
    }
};

struct Counter final : Component {
    int count = 0;
    // Starting from 100,000 keeps the text at six digits, 100001 being the first, so its length
    // does not change between frames.
    void OnUpdate(float) override { Owner().Require<Label>().SetText(std::to_string(100'000 + ++count)); }
};

void AddSprites(TestEngine& game, int count, bool active) {
    const char* pictures[] = {"icons/coin", "icons/gem", "icons/sword", "icons/skull", "icons/chest"};
    for (int i = 0; i < count; ++i) {
        game.Root().Spawn([&](Object& object) {
            object.SetActive(active);
            // There are 25 distances, from 0 to 2.4: object 30 sits at 0.5, turned by 30.
            object.position = Vec2{static_cast<float>(i % 25) / 10, 0}.Rotated(static_cast<float>(i));
            object.Add<SortingGroup>(i % 37);
            object.Add<Sprite>(pictures[i % std::size(pictures)]);
            object.Add<Orbit>();
        });
    }
}

void RunFrames(benchmark::State& state, TestEngine& game) {
    // Made outside the loop, so that its atlas carries over from frame to frame.
    Painter painter(TestEngine::GameAssets().GetRasterizer());
    for ([[maybe_unused]] auto frame : state) {
        game.Frame();
        // Overwritten in each frame, so the last one is reported.
        state.counters["draw calls"] = static_cast<double>(painter.Paint(game.GetScene()).Batches().size());
        painter.GetAtlas().TakeUploads();
    }
}

void FrameBesideInactiveObjects(benchmark::State& state) {
    TestEngine game;
    AddSprites(game, 20, true);
    AddSprites(game, static_cast<int>(state.range()), false);
    RunFrames(state, game);
}
// The run with 0 is the baseline; what the one with 5000 takes beyond it is the cost of the
// inactive objects.
BENCHMARK(FrameBesideInactiveObjects)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

/// The worst case for the labels: outlined, and each with a new text in every frame.
void FrameOf500SpritesAnd60Labels(benchmark::State& state) {
    TestEngine game;
    AddSprites(game, 500, true);
    const ui::Node label =
        ui::Node().With<Label>(TextStyle{.font = Font::Strong, .size = 16, .outline = 2}).With<Counter>();
    game.Root().Spawn(ui::Screen(0, ui::Grid({.columns = 4}).Children(std::vector(60, label))));
    RunFrames(state, game);
}
BENCHMARK(FrameOf500SpritesAnd60Labels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellmor
