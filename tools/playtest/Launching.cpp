#include "playtest/Launching.h"

#include "playtest/Player.h"

namespace quellmor {
namespace {

/// Long enough for any window to open or close.
constexpr double Settling = 0.5;
constexpr double LongestLoading = 60;

}  // namespace

void SignIn(Player& player) {
    player.Wait(Settling);
    if (player.Look("consent")) {
        player.Hold("consent/accept", 0);
        player.Wait(Settling);
    }
    const bool remembered = player.Find("login/password").text.starts_with("•");
    player.Hold(remembered ? "login/sign-in" : "login/guest", 0);

    player.WaitUntil(LongestLoading, [&] { return !player.Look("title") || player.Look("launch/reason"); });
    if (player.Look("title")) throw std::runtime_error("the game did not load");
}

}  // namespace quellmor
