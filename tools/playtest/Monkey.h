#pragma once

namespace quellmor {

class Player;

/// Random taps, drags and typing on whatever is shown, leaving alone what would end the run. It fails when a
/// balance goes below zero or the bag holds a stack twice, and when it cannot close every window at the end.
void Monkey(Player& player, int taps);

}  // namespace quellmor
