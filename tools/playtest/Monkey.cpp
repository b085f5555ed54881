#include "playtest/Monkey.h"

#include <array>
#include <random>

#include "playtest/Player.h"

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
    }
}

}  // namespace quellmor
