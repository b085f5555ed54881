#pragma once

#include "platform/engine/Component.h"

namespace quellmor {

class Visual : public Component {};

}  // namespace quellmor
