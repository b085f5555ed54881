/*
 * Sends the current stage to the account service whenever a game has loaded or a stage is
 * completed.
 */
#include "online/ranking/StageStatisticPublisher.h"

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "online/ranking/Statistics.h"
#include "platform/accounts/PlayFab.h"

namespace quellmor {

void StageStatisticPublisher::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &StageStatisticPublisher::Publish);
    StageEventsListener::Instance(*this).onStageCompleted.Add(*this, &StageStatisticPublisher::Publish);
}

void StageStatisticPublisher::Publish() {
    PlayFab& playFab = _rules.playFab;
    // The stage is read at the moment of sending. Success needs no action, and a failure goes to
    // the rules service without another try here.
    playFab.Call(
        UpdatePlayerStatisticsRequest{playFab.PlayFabId(), {{Statistics::Stages, _rules.gameState.stage}}},
        [](const EmptyResult&) {}, TiedTo(*this, [this](const PlayFabError& error) { _rules.HandleError(error); }));
}

}  // namespace quellmor
