#pragma once

#include "platform/ui/Node.h"

namespace quellmor {

/// Adds the rewards popup under `page`, and returns a row of buttons that award each kind through it: items, gems,
/// gold beyond 32 bits, several awards at once, and a switch between the two languages to see them in.
ui::Node RewardsTries(Object& page);

}  // namespace quellmor
