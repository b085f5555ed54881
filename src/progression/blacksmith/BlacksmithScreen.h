#pragma once

namespace quellmor {

class BlacksmithController;
class InventoryController;
class Object;
class OfflineGameService;
class PlayerContext;

/// The blacksmith's window, whose automation works whether it is open or not.
BlacksmithController& AddBlacksmithScreens(Object& parent, OfflineGameService& rules, PlayerContext& hero,
                                           InventoryController& bag);

}  // namespace quellmor
