/*
 * Times three steps of the save on one large, repeatable game state: turning it into text, putting
 * that text on disk, and loading it back.
 */
#include <benchmark/benchmark.h>

#include "platform/base/Files.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

/// A bag of 1,000 stacks, drawn from a catalogue of 150 templates: gear, and one full stack of potions in five.
struct LateGame : TestGameData {
    LateGame() {
        InventoryCollection& catalogue = configuration.gameInventoryCollection;
        for (int i = 0; i < 150; ++i) {
            const ItemPtr sword = Item::Of(catalogue.GetTemplate("Sword"));
            // Each sword gets its own id before it joins the catalogue, as the bag below asks for
            // its gear by id.
            sword->id = fmt::format("EnchantedSword{}", i);
            sword->localizedNameKey = sword->localizedTypeKey = sword->icon = "Items." + sword->id;
            catalogue.items.push_back(sword);
        }
        // A fixed seed, so that each benchmark measures the same bag.
        Random random(1);
        for (int i = 0; i < 1000; ++i) {
            // Multiples of 5 are potions, 200 in all; of the rest, i = 7 and i = 157 both draw
            // EnchantedSword7.
            state.playerInventoryCollection.items.push_back(
                i % 5 == 0 ? catalogue.Create("Potion", catalogue.itemStackLimit, random)
                           : catalogue.Create(fmt::format("EnchantedSword{}", i % 150), random));
        }
    }
};

void WriteStateOf1000Stacks(benchmark::State& run) {
    const LateGame game;
    for (auto _ : run) benchmark::DoNotOptimize(game.state.AsDto().Text());
}
BENCHMARK(WriteStateOf1000Stacks)->Unit(benchmark::kMillisecond);

void WriteStateOf1000StacksToDisk(benchmark::State& run) {
    const LateGame game;
    const TemporaryFolder folder;
    Preferences preferences(folder.Path() / "preferences.json");
    for (auto _ : run) {
        preferences.SetString(GameStateDto::Key, game.state.AsDto().Text());
        // Inside the loop, so that the cost of saving is part of each round.
        preferences.Save();
    }
}
BENCHMARK(WriteStateOf1000StacksToDisk)->Unit(benchmark::kMillisecond);

void LoadStateOf1000Stacks(benchmark::State& run) {
    LateGame game;
    const std::string record = game.state.AsDto().Text();
    // Parsing counts towards the time, while the record itself is made once beforehand.
    for (auto _ : run) game.state.Load(GameStateDto::Parse(record), game.configuration);
}
BENCHMARK(LoadStateOf1000Stacks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellmor
