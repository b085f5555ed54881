#pragma once

namespace quellmor {

class Player;

/// Random taps, drags and typing on whatever is shown, leaving alone what would end the run.
void Monkey(Player& player, int taps);

}  // namespace quellmor
