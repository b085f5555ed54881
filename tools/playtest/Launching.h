#pragma once

#include <string_view>

namespace quellmor {

class Player;

/// The taps from a launch to the main screen: consent if it is asked for, and then the login that the form
/// remembers, or else the guest's.
void SignIn(Player& player);
/// A new guest's taps from the first launch to the battle, as a hero of that class.
void Start(Player& player, std::string_view playerClass);

}  // namespace quellmor
