#pragma once

#include <string>

#include "core/rules/OfflineGameService.h"
#include "support/FakePlayFab.h"
#include "support/TestEngine.h"

namespace quellmor {

/// A few round numbers and items to test with: Sword, Ring, Potion (stacks of 100), Scroll, PartyHat and the
/// four currencies; the effect Rage; the warrior's skills Fury and Toughness, and the wizard's Meteor.
GameConfiguration SmallConfiguration();

/// What the app would own. As TestGame's first base it outlives the scene.
struct TestGameData {
    GameConfiguration configuration = SmallConfiguration();
    GameState state;
    Localization localization;
    FakePlayFab playFab;
};

/// A TestEngine whose scene holds the core components, for a new player whose game is not loaded yet.
class TestGame : public TestGameData, public TestEngine {
public:
    TestGame();

    OfflineGameService& Rules() const { return OfflineGameService::Instance(GetScene()); }
    InventoryCollection& Bag() { return state.playerInventoryCollection; }

    /// Ends the launch with a hero of that class, which releases the barrier.
    void Load(PlayerClass playerClass = PlayerClass::Warrior);
    /// Makes an item from the catalogue, without giving it to the player.
    ItemPtr NewItem(std::string_view id, int count = 1);
    /// Awards a new item and returns the last stack of its kind in the bag.
    ItemPtr Give(std::string_view id, int count = 1);
    /// Adds an English text.
    void AddText(std::string key, std::string text);
};

}  // namespace quellmor
