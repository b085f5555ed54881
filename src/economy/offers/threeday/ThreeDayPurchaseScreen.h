#pragma once

#include "economy/offers/threeday/ThreeDayPurchaseController.h"

namespace quellmor {

class OfflineGameService;

/// The three-day purchase: its controller and its window of day cards.
ThreeDayPurchaseController& AddThreeDayPurchaseScreen(Object& parent, OfflineGameService& rules);

}  // namespace quellmor
