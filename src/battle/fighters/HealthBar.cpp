/*
 * Follows the target's health and life events while enabled, scaling the view along x by the share
 * of health left.
 */
#include "battle/fighters/HealthBar.h"

#include <algorithm>

namespace quellmor {

void HealthBar::OnEnable() {
    if (!target) return;
    target->onHealthChanged.Add(*this, &HealthBar::OnHealthChanged);
    target->onAliveStatusChanged.Add(*this, &HealthBar::OnAliveStatusChanged);
}

void HealthBar::OnDisable() {
    if (!target) return;
    target->onHealthChanged.Remove(*this);
    target->onAliveStatusChanged.Remove(*this);
}

void HealthBar::OnHealthChanged(float health) const {
    // With a maximum of zero or less there is no share to show, so the bar keeps its width.
    if (!target || target->stats.maxHealth <= 0) return;
    healthView->scale.x = std::clamp(health / target->stats.maxHealth, 0.0f, 1.0f);
}

void HealthBar::OnAliveStatusChanged(AliveStatus status) const {
    if (status == AliveStatus::Dead) Owner().SetActive(false);
}

}  // namespace quellmor
