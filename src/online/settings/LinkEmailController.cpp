/*
 * Shows the asking view only when the window was opened through askToLink. Open reads the flag and
 * Close clears it, so the next plain opening does not ask.
 */
#include "online/settings/LinkEmailController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"

namespace quellmor {

void LinkEmailController::OnCreate() {
    // The check waits for the load, because the linked address is part of the game state.
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, [this] {
        if (!Utils::IsEmpty(OfflineGameService::Instance(*this).gameState.linkedEmail)) Owner().Destroy();
    });
}

void LinkEmailController::Open() {
    askToLinkView->SetActive(askToLink);
    PopupController::Open();
}

void LinkEmailController::AskToLink() {
    askToLink = true;
    Open();
}

void LinkEmailController::Close() {
    PopupController::Close();
    askToLink = false;
}

}  // namespace quellmor
