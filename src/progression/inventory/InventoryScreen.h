#pragma once

namespace quellmor {

class InventoryController;
class ItemDescriptionController;
class Object;
class OfflineGameService;
class PlayerContext;

/// The bag, its filter and the item info popup that other screens open.
InventoryController& AddInventoryScreens(Object& parent, OfflineGameService& rules, PlayerContext& hero);

}  // namespace quellmor
