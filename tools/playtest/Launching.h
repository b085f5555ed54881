#pragma once

namespace quellmor {

class Player;

/// The taps from a launch to the main screen: consent if it is asked for, and then the login that the form
/// remembers, or else the guest's.
void SignIn(Player& player);

}  // namespace quellmor
