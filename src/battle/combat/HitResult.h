#pragma once

#include <string>
#include <vector>

#include "platform/base/Handle.h"

namespace quellmor {

class BaseCharacter;

/// What one blow does, before anyone is told.
struct Hit {
    float damage = 0;
    bool isHit = false;
    bool isCrit = false;
    bool isBlock = false;
};

/// A blow between two fighters, as it is announced and as the arenas relay it.
struct HitResult {
    float damage = 0;
    bool isHit = false;
    bool isCrit = false;
    bool isBlock = false;
    Handle<BaseCharacter> attacker;
    Handle<BaseCharacter> defender;
};

/// A blow that brought the defender down, with the experience it is worth.
struct KillResult {
    float exp = 0;
    std::vector<std::string> rewards;
    Handle<BaseCharacter> attacker;
    Handle<BaseCharacter> defender;
};

}  // namespace quellmor
