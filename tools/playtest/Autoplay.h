#pragma once

namespace quellmor {

class Player;
class Words;

/// `autoplay MINUTES`: that much game time played by taps, as a player who pays nothing would play it. It closes
/// what pops up and claims what is free, switches the battle automation on, and about once a minute raises the
/// hero, puts on better items and sells the worse, upgrades the worn ones at the forge and fights the personal boss
/// when it has tickets. Milestones are logged once, as lines that begin "Autoplay: ". It throws when the game
/// stands still or a window cannot be left.
void Autoplay(Player& player, Words& words);

}  // namespace quellmor
