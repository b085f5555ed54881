#pragma once

#include "economy/offers/investment/InvestmentBankController.h"

namespace quellmor {

/// The investment bank's popup: the plans for sale, or the active plan with its six days.
InvestmentBankController& AddInvestmentBankScreen(Object& parent, OfflineGameService& rules, ShopController& shop);

}  // namespace quellmor
