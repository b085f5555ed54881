#pragma once

#include "economy/offers/firsttopup/FirstTopUpController.h"

namespace quellmor {

class OfflineGameService;

/// The first top-up popup: its picture, the greeting with the class rewards' names, their cells, the extras,
/// and the top-up, claim or received row.
FirstTopUpController& AddFirstTopUpScreen(Object& parent, OfflineGameService& rules);

/// Puts the offer's pictures, one per hero class, on its icon of the offer bar, in place of the common one.
void AddFirstTopUpIcons(FirstTopUpController& offer, SpecialEventView& view);

}  // namespace quellmor
