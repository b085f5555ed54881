#include <fstream>
#include <limits>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "battle/combat/HitResult.h"
#include "core/rules/OfflineGameService.h"
#include "core/state/GameState.h"
#include "online/MainSceneRig.h"
#include "platform/graphics/Painter.h"

namespace quellmor {
namespace {

/// A hero of the class at level 12 in its starting gear, on stage 3.
std::string HeroOf(PlayerClass playerClass, const GameConfiguration& configuration) {
    GameState hero;
    hero.playerClass = playerClass;
    hero.stage = 3;
    hero.playerLevel = 12;
    hero.settings.autoUseSkills = true;
    for (const ClassStringList& kit : configuration.initialEquipments) {
        if (kit.playerClass != playerClass) continue;
        for (const std::string& id : kit.values) {
            ItemPtr item = Item::Of(configuration.gameInventoryCollection.GetTemplate(id));
            item->uuid = id;
            item->AddTag(ItemTag::Equipped);
            hero.playerInventoryCollection.items.push_back(item);
        }
    }
    return hero.AsDto().Text();
}

/// The whole game, signed in over a saved hero, with nothing drawn.
struct Battlefield : MainSceneRig {
    explicit Battlefield(PlayerClass playerClass = PlayerClass::Warrior) {
        LaunchWith(HeroOf(playerClass, content.configuration), 5);
    }
};

/// An hour of play at 30 frames a second, with nothing drawn.
void HourOfBattle(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Battlefield field;
        for (int frame = 0; frame < 3600 * 30; ++frame) field.game.Frame(1.0 / 30);
        state.counters["stage"] = field.state.stage;
    }
}
BENCHMARK(HourOfBattle)->Unit(benchmark::kSecond)->Iterations(1);

/// One frame of a fight in full swing, updated and listed for drawing.
void BusyFrame(benchmark::State& state) {
    Battlefield field;
    field.game.Run(20);
    Painter painter(TestEngine::GameAssets().GetRasterizer());
    for ([[maybe_unused]] auto frame : state) {
        field.game.Frame(1.0 / 30);
        state.counters["draw calls"] = static_cast<double>(painter.Paint(field.game.GetScene()).Batches().size());
        painter.GetAtlas().TakeUploads();
    }
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

/// The memory the process holds, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Ten hours of each class, at the normal pace and sped up: the fight must never stand still, however it goes.
void TenHours(benchmark::State& state) {
    const auto playerClass = static_cast<PlayerClass>(state.range(0));
    for ([[maybe_unused]] auto round : state) {
        Battlefield field(playerClass);
        field.game.engine.time.scale = static_cast<float>(state.range(1));
        auto& rules = OfflineGameService::Instance(field.game.GetScene());
        int kills = 0;
        int quietestHour = std::numeric_limits<int>::max();
        double afterFirstHour = 0;
        rules.onKill.Add(rules, [&kills](const KillResult&) { ++kills; });
        for (int hour = 0; hour < 10; ++hour) {
            const int before = kills;
            for (int frame = 0; frame < 3600 * 30; ++frame) field.game.Frame(1.0 / 30);
            quietestHour = std::min(quietestHour, kills - before);
            if (hour == 0) afterFirstHour = ResidentMegabytes();
        }
        if (!field.game.TakeErrors().empty()) state.SkipWithError("the game logged an error");
        if (quietestHour == 0) state.SkipWithError("an hour passed without a kill");
        state.counters["stage"] = field.state.stage;
        state.counters["kills in the quietest hour"] = quietestHour;
        state.counters["MB after ten hours"] = ResidentMegabytes();
        state.counters["MB grown after the first hour"] = ResidentMegabytes() - afterFirstHour;
    }
}
BENCHMARK(TenHours)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {1, 2}})
    ->ArgNames({"class", "scale"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace quellmor
