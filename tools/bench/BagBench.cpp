/*
 * Measures how long a very full bag takes to open and to scroll, without a window. HoarderOf
 * writes a saved hero as text, Hoard launches the game over that save, and each benchmark then
 * drives the inventory through frames and paints. Opening needs a new game every round, because
 * its cells must not exist yet, while scrolling keeps one game for all its frames.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "core/state/GameState.h"
#include "online/MainSceneRig.h"
#include "platform/graphics/Painter.h"
#include "platform/ui/controls/ScrollView.h"
#include "progression/inventory/InventoryController.h"

namespace quellmor {
namespace {

constexpr int Stacks = 1000;

/// A warrior whose bag holds a thousand items of every kind and quality.
std::string HoarderOf(const GameConfiguration& configuration) {
    GameState hero;
    hero.playerClass = PlayerClass::Warrior;
    hero.stage = 40;
    hero.playerLevel = 30;
    // A copy of the list, so the filter below leaves the configuration's own catalogue whole.
    Items kinds = configuration.gameInventoryCollection.items;
    std::erase_if(kinds, [](const ItemPtr& kind) {
        // Stackable kinds would join into one stack each when the save is read.
        return kind->HasTag(ItemTag::Currency) || kind->HasTag(ItemTag::InventoryIgnore) ||
               kind->HasTag(ItemTag::Stackable);
    });
    for (int i = 0; i < Stacks; ++i) {
        // Goes round the kinds until the bag is full: with 300 kinds left, stack 650 is of kind
        // 50. At least one kind must pass the filter, or the remainder would divide by zero.
        // Levels go round as well, from 0 to 29.
        const Item& kind = *kinds[static_cast<std::size_t>(i) % kinds.size()];
        ItemPtr item = Item::Of(kind, 1);
        item->uuid = "stack-" + std::to_string(i);
        item->level = i % 30;
        hero.playerInventoryCollection.items.push_back(item);
    }
    return hero.AsDto().Text();
}

struct Hoard : MainSceneRig {
    Hoard() { LaunchWith(HoarderOf(content.configuration), 2); }

    InventoryController& Bag() const { return game.GetScene().Require<InventoryController>(); }
    ScrollView& Grid() const { return Bag().inventoryItemsCollection->Owner().Require<ScrollView>(); }
};

/// The first opening of a full bag: its cells are made, sorted and laid out, and the frame is listed for drawing.
void OpenFullBag(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // The launch and a first paint of the scene before the bag opens stay out of the measured
        // time.
        state.PauseTiming();
        auto hoard = std::make_unique<Hoard>();
        Painter painter(TestEngine::GameAssets().GetRasterizer());
        painter.Paint(hoard->game.GetScene());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        hoard->Bag().Open();
        const auto opened = std::chrono::steady_clock::now();
        hoard->game.Frame(1.0 / 60);
        const auto framed = std::chrono::steady_clock::now();
        painter.Paint(hoard->game.GetScene());
        const auto painted = std::chrono::steady_clock::now();
        state.PauseTiming();
        using Ms = std::chrono::duration<double, std::milli>;
        // Each round overwrites the counters, so the report shows the last round's split, not an
        // average.
        state.counters["open"] = Ms(opened - start).count();
        state.counters["frame"] = Ms(framed - opened).count();
        state.counters["paint"] = Ms(painted - framed).count();
        // Paints the same scene again with no frame between, to set beside the first paint of the
        // open bag.
        painter.Paint(hoard->game.GetScene());
        state.counters["warm paint"] = Ms(std::chrono::steady_clock::now() - painted).count();
        hoard->Bag().Close();
        // Gives the closing a second of game time before the bag opens again. The "reopen" counter
        // covers opening, frame and paint together, so compare it with the sum of those three.
        hoard->game.Run(1);
        const auto again = std::chrono::steady_clock::now();
        hoard->Bag().Open();
        hoard->game.Frame(1.0 / 60);
        painter.Paint(hoard->game.GetScene());
        state.counters["reopen"] = Ms(std::chrono::steady_clock::now() - again).count();
        state.counters["cells"] = static_cast<double>(hoard->Bag().inventoryItemsCollection->InventoryItems.size());
        // Destroyed by hand while the timer is paused; at the end of the scope its teardown would
        // be measured.
        hoard.reset();
        state.ResumeTiming();
    }
}
// The count is fixed because the library would otherwise repeat until enough measured time had
// passed, with a whole launch for each round.
BENCHMARK(OpenFullBag)->Unit(benchmark::kMillisecond)->Iterations(5);

/// A frame of scrolling through the full bag, updated, laid out and listed for drawing.
void ScrollFullBag(benchmark::State& state) {
    Hoard hoard;
    hoard.Bag().Open();
    hoard.game.Run(1);
    Painter painter(TestEngine::GameAssets().GetRasterizer());
    ScrollView& grid = hoard.Grid();
    float offset = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Moves 37 further each frame and jumps back to the top when the next step would pass the
        // end: with a range of 100 the offsets go 37, 74, 0, 37.
        offset = offset + 37 > grid.Range() ? 0 : offset + 37;
        grid.ScrollTo(offset);
        hoard.game.Frame(1.0 / 60);
        painter.Paint(hoard.game.GetScene());
        // No renderer collects the atlas's uploads here, so the loop takes them itself, within the
        // measured frame.
        painter.GetAtlas().TakeUploads();
    }
    state.counters["range"] = grid.Range();
}
BENCHMARK(ScrollFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellmor
