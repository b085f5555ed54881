/*
 * Puts the required stage into the localized message and publishes it as an error through the game
 * service.
 */
#include "presentation/gates/RequireStageController.h"

#include "core/rules/OfflineGameService.h"

namespace quellmor {

void RequireStageController::PublishStageRequired(int requiredStage) const {
    const auto& rules = OfflineGameService::Instance(*this);
    rules.PublishError(rules.localization.GetLocalized(requireStageLocalizationKey, {requiredStage}));
}

}  // namespace quellmor
