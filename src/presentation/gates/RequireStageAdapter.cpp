/*
 * Holds a button or a toggle shut while the game state's stage is below requireStage. Once the
 * game has loaded, each adapter installs a gate on its control, unless it is manual. The gate asks
 * Admits, which publishes the required stage on a refusal.
 */
#include "presentation/gates/RequireStageAdapter.h"

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "platform/ui/controls/Control.h"
#include "presentation/gates/RequireStageController.h"

namespace quellmor {

bool RequireStageAdapter::IsValid() const {
    return OfflineGameService::Instance(*this).gameState.stage >= requireStage;
}

void RequireStageAdapter::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &RequireStageAdapter::OnGameLoaded);
}

bool RequireStageAdapter::Admits() const {
    if (IsValid()) return true;
    RequireStageController::Instance(*this).PublishStageRequired(requireStage);
    return false;
}

void RequireStageButtonAdapter::OnGameLoaded() {
    // A button of the main screen is enabled once, before the player's stage is known, and never again.
    ShowLocks();
    StageEventsListener::Instance(*this).onStageCompleted.Add(*this, &RequireStageButtonAdapter::ShowLocks);
    // The gate holds a handle because it may outlive the adapter; with the adapter gone it lets
    // the click through.
    if (!manual) Owner().Require<Button>().gate = [self = Handle(*this)] { return !self || self->Admits(); };
}

void RequireStageToggleAdapter::OnGameLoaded() {
    if (manual) return;
    auto& toggle = Owner().Require<Toggle>();
    toggle.gate = [self = Handle(*this), &toggle] {
        if (!self || self->Admits()) return true;
        // Switched off without notice, so that a refused tap does not reach the toggle's
        // listeners.
        toggle.SetOnWithoutNotice(false);
        return false;
    };
}

}  // namespace quellmor
