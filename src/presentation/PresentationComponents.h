#pragma once

#include "core/rules/OfflineGameService.h"

namespace quellmor {

/// Adds what every screen stands on, bound to the rules service: the texts, the sound effects, the shared animator,
/// the stage gates' message, the floating texts and the tap surface of the battlefield. Call it after
/// AddCoreComponents and before building any screen, on an object that has no transform.
void AddPresentationComponents(Object& object, OfflineGameService& rules);

}  // namespace quellmor
