#pragma once

#include "presentation/balance/BalanceController.h"
#include "presentation/kit/Basics.h"

namespace quellmor::ui {

/// The two counters of the top bar, "gold" and "gems", with their BalanceController bound to the rules service.
Node BalanceCounters();

}  // namespace quellmor::ui
