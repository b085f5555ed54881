/*
 * Checks once a second whether the UTC day differs from the stored one. On a change it stores and
 * saves the new day first, then gathers the reset handlers of the active objects and calls each in
 * turn.
 */
#include "core/time/GameTimeController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "core/time/GameResetHandler.h"
#include "core/time/TimeText.h"

namespace quellmor {
namespace {

void CollectHandlers(Object& object, std::vector<GameResetHandler*>& handlers) {
    object.ForEach<GameResetHandler>([&](GameResetHandler& handler) { handlers.push_back(&handler); });
    for (Object* child : object.ActiveChildren()) CollectHandlers(*child, handlers);
}

}  // namespace

void GameTimeController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, [this] { StartRoutine(Tick()); });
}

Routine GameTimeController::Tick() {
    while (true) {
        TryResetGameState();
        onTimeChanged.RaiseIsolated();
        co_await RealSeconds(1);
    }
}

void GameTimeController::TryResetGameState() {
    const std::string today = Utils::DayString(Now());
    if (today == _gameState.date) return;

    // An empty date means that no day was stored before: today is recorded, but no handler runs.
    const bool isFirstDay = Utils::IsEmpty(_gameState.date);
    SaveDate(today);
    if (isFirstDay) return;

    // Gathered before the first call, so that a handler which changes the object tree does not
    // disturb the walk.
    std::vector<GameResetHandler*> handlers;
    CollectHandlers(GetScene().Root(), handlers);
    // The day is stored already, so a handler that was skipped would not get another turn.
    for (GameResetHandler* handler : handlers) Log::Catching("GameTimeController", [&] { handler->OnGameReset(); });
}

void GameTimeController::SaveDate(std::string day) {
    _gameState.date = std::move(day);
    OfflineGameService::Instance(*this).SaveGameState();
}

}  // namespace quellmor
