/*
 * Hands out pointers into the look's own strings, valid only while it lives.
 */
#include "core/looks/CharacterLook.h"

namespace quellmor {

std::array<const std::string*, 9> CharacterLook::Parts() const {
    return {&cape, &legBack, &legFront, &body, &armBack, &armFront, &head, &hairBack, &hair};
}

}  // namespace quellmor
