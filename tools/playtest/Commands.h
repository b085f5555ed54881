#pragma once

#include <string_view>

namespace quellmor {

class Player;

/// Carries out one line of a script, or throws with what went wrong. docs/playtest.md lists the commands.
void RunCommand(Player& player, std::string_view line);

}  // namespace quellmor
