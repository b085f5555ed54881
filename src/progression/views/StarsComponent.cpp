/*
 * Keeps the number of lit stars, and draws a star as lit when its index is below that number.
 */
#include "progression/views/StarsComponent.h"

namespace quellmor {

void StarsComponent::UpdateCount(int lit) {
    _lastEnabledIndex = lit;
    for (std::size_t star = 0; star < icons.size(); ++star) Show(star, std::cmp_less(star, lit));
}

void StarsComponent::AnimateNext() {
    if (std::cmp_greater_equal(_lastEnabledIndex, icons.size())) return;
    // The count is also the index of the next star: with 2 lit, star 2 lights and the count
    // becomes 3.
    const auto star = static_cast<std::size_t>(_lastEnabledIndex++);
    effects.at(star)->Owner().SetActive(true);
    effects.at(star)->Play();
    Show(star, true);
}

void StarsComponent::Show(std::size_t star, bool lit) const {
    const StarLook& look = sprites[lit ? 1 : 0];
    icons[star]->SetPicture(look.picture);
    icons[star]->color = look.tint;
}

}  // namespace quellmor
