#pragma once

#include "platform/base/Reflect.h"

namespace quellmor {

/// The body states of the character kit, by their numbers in its state machine.
QUELLMOR_ENUM(CharacterState, Idle, Ready, Walk, Run, Jump, Climb, Death = 9, ShieldBlock, WeaponBlock, Evasion,
              Dance);

}  // namespace quellmor
