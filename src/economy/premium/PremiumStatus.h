#pragma once

#include "economy/premium/UserPremiumController.h"

namespace quellmor {

class OfflineGameService;

/// Puts the premium status on the main screen, under the hero's portrait, and lets purchases grant premium time.
UserPremiumController& AddPremiumStatus(Object& mainScreen, OfflineGameService& rules);

}  // namespace quellmor
