#include "playtest/Monkey.h"

#include <array>
#include <random>
#include <set>

#include <fmt/format.h>

#include "core/rules/OfflineGameService.h"
#include "playtest/Player.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {
namespace {

/// What quits the game, signs out or wipes the account.
constexpr std::array Spared{"consent/decline", "launch/quit", "settings/logout", "delete/confirm"};

bool MayTouch(const SeenWidget& seen) {
    if (!seen.enabled || seen.rect.Size().x <= 0 || seen.rect.Size().y <= 0) return false;
    for (const std::string_view spared : Spared) {
        if (seen.name.ends_with(spared)) return false;
    }
    return true;
}

/// What no tap may ever do: make a balance negative, or give two stacks one uuid or a stack no units.
void CheckState(const GameState& state) {
    const std::pair<const char*, std::int64_t> balances[] = {{"gold", state.balanceGold},
                                                             {"gems", state.balanceGems},
                                                             {"arena coins", state.balanceArenaCoins},
                                                             {"emblem points", state.arenaEmblemPoints}};
    for (const auto& [name, balance] : balances) {
        if (balance < 0) throw std::runtime_error(fmt::format("the {} balance is {}", name, balance));
    }
    std::set<std::string_view> uuids;
    for (const ItemPtr& item : state.playerInventoryCollection.items) {
        if (!uuids.insert(item->uuid).second) throw std::runtime_error("two stacks share the uuid " + item->uuid);
        if (item->count <= 0) throw std::runtime_error(fmt::format("{} has {} units", item->id, item->count));
    }
}

/// A window that stays open must offer a way out: a close button, a claim, a tap that continues or a cancel.
void LeaveEveryWindow(Player& player) {
    Scene& scene = player.GetEngine().GetScene();
    const auto isExit = [](const SeenWidget& seen) {
        return seen.enabled && (seen.name.ends_with("/close") || seen.name.ends_with("/claim") ||
                                seen.name.ends_with("/continue") || seen.name.ends_with("/cancel"));
    };
    for (int attempt = 0; attempt < 40 && PopupController::ActiveWindowsCount(scene) > 0; ++attempt) {
        // The uncovered one belongs to the window in front.
        for (const SeenWidget& seen : SurveyWidgets(scene)) {
            if (!isExit(seen)) continue;
            try {
                player.Hold(seen.name, 0);
                break;
            } catch (const std::runtime_error&) {
            }
        }
        player.Wait(0.6);
    }
    if (PopupController::ActiveWindowsCount(scene) == 0) return;
    std::string open;
    const auto look = [&open](const auto& self, const Object& object) -> void {
        if (const auto* window = object.Get<PopupController>(); window && window->IsOpen())
            open += " " + object.name;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
    };
    look(look, scene.Root());
    throw std::runtime_error("these windows are left open with no way out:" + open);
}

}  // namespace

void Monkey(Player& player, int taps) {
    // Seeded by the run's seed, so that a failing run can be played again.
    std::mt19937_64 random(player.Options().seed);
    const auto roll = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    for (int tap = 0; tap < taps; ++tap) {
        std::vector<SeenWidget> shown = SurveyWidgets(player.GetEngine().GetScene());
        std::erase_if(shown, [](const SeenWidget& seen) { return !MayTouch(seen); });
        if (shown.empty()) {
            player.Wait(0.5);
            continue;
        }
        const SeenWidget& target = shown[roll(shown.size())];
        const std::size_t gesture = roll(10);
        try {
            if (gesture < 7) {
                player.Hold(target.name, 0);
            } else if (gesture < 8) {
                player.Hold(target.name, 0.8);
            } else if (gesture < 9) {
                player.Drag(target.name, shown[roll(shown.size())].name);
            } else {
                player.Type(target.name, "Quill " + std::to_string(roll(1000)));
            }
        } catch (const std::runtime_error&) {
            // Covered, moved away or deaf to the keyboard: a monkey does not mind.
        }
        player.Wait(0.05 + static_cast<double>(roll(12)) * 0.05);
        CheckState(OfflineGameService::Instance(player.GetEngine().GetScene()).gameState);
    }
    LeaveEveryWindow(player);
}

}  // namespace quellmor
