#pragma once

#include "platform/engine/Object.h"

namespace quellmor {

class SandboxStore;

/// Adds the sheet that the sandbox store shows for each purchase, hidden until one waits.
void AddTestPurchaseSheet(Object& parent, SandboxStore& store);

}  // namespace quellmor
