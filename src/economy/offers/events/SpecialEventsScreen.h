#pragma once

#include "economy/offers/events/SpecialEventsController.h"

namespace quellmor {

/// Puts the offer bar on the main screen, with an icon for each offer; each icon's button is for the app to bind.
SpecialEventsController& AddSpecialEvents(Object& mainScreen);

}  // namespace quellmor
