#pragma once

#include "core/rules/OfflineGameService.h"
#include "progression/loot/LootController.h"

namespace quellmor {

// The loot objects of the field. Each is built inactive; the controller throws it and shows it.

ObjectTemplate GoldPileLoot();
ObjectTemplate ChestLoot();
/// An item that flies into the bag as it is, with its own picture on the ground.
ObjectTemplate PotionLoot(std::string itemId, std::string picture);
/// One of the resources that the exchange takes, each as likely as the next.
ObjectTemplate ResourceLoot();
ObjectTemplate BonusBoxLoot();

/// The loot controller under the field, with a template for every kind that drops, bound to the kills: each
/// kind of fighter drops its groups, and a stage boss a chest besides. Items fly to the bag button.
LootController& AddLoot(Object& field, OfflineGameService& rules, Object& bagButton);

}  // namespace quellmor
