/*
 * Taps through the game's first screens by widget name, waiting for each slow step and throwing if
 * it does not finish in time. Start runs SignIn first and then makes the hero.
 */
#include "playtest/Launching.h"

#include <cctype>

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
    // Bullets in the password field mean that the form has filled in a login.
    const bool remembered = player.Find("login/password").text.starts_with("•");
    player.Hold(remembered ? "login/sign-in" : "login/guest", 0);

    // A failure shown in launch/reason ends the wait early. The title is still up then, as it is
    // after 60 seconds without loading, so one check covers both.
    player.WaitUntil(LongestLoading, [&] { return !player.Look("title") || player.Look("launch/reason"); });
    if (player.Look("title")) throw std::runtime_error("the game did not load");
}

void Start(Player& player, std::string_view playerClass) {
    SignIn(player);
    if (!player.WaitUntil(LongestLoading, [&] { return player.Look("class/confirm").has_value(); }))
        throw std::runtime_error("the class screen did not show");
    std::string option = "class/";
    for (const char letter : playerClass) option += static_cast<char>(std::tolower(letter));
    player.Hold(option, 0);
    player.Type("class/name", "Aldwyn");
    player.Hold("class/confirm", 0);
    if (!player.WaitUntil(LongestLoading, [&] { return !player.Look("class/confirm"); }))
        throw std::runtime_error("the hero was not made");
    player.Wait(Settling);
}

}  // namespace quellmor
