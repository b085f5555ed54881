/*
 * Publishes the player's roulette wins to the game channel and turns wins heard there into
 * notices. Nothing is subscribed until the game has loaded and an endpoint is found.
 * _activeNotification marks the notice on screen; while it is set, wins wait in
 * _notificationQueue, and the end of each notice starts PlayNext for the one waiting longest.
 */
#include "online/notifications/GlobalNotificationsController.h"

#include <fmt/core.h>

#include "core/events/GameEventsHandler.h"
#include "economy/roulette/RouletteController.h"
#include "online/cards/PlayerInfo.h"
#include "online/feed/ChannelEvents.h"
#include "platform/ui/text/RichText.h"
#include "presentation/kit/Theme.h"
#include "presentation/text/LManager.h"

namespace quellmor {

void GlobalNotificationsController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &GlobalNotificationsController::OnGameLoaded);
}

void GlobalNotificationsController::OnGameLoaded() {
    // A configuration without an endpoint of its own still has the service of the game's server.
    GameServiceApi* api = gameServiceApi.Get();
    // The order matters: _settings may be null and is tested before it is used. Leaving here,
    // ahead of the subscriptions below, means no win is sent or heard.
    if (!api || !_settings || _settings->EndpointFor(gameConfiguration.wsEndpoint, _serverUrl).empty()) {
        Owner().Destroy();
        return;
    }
    rouletteController.onGemsWon.Add(*this, &GlobalNotificationsController::OnPlayerWonGemsInRoulette);
    api->AddChannelListener(GameServiceConst::GameChannelName, *this,
                            &GlobalNotificationsController::OnGameChannelMessageReceived);
}

void GlobalNotificationsController::OnPlayerWonGemsInRoulette(std::int64_t gems) {
    GameServiceApi* api = gameServiceApi.Get();
    if (!api) return;
    Json payload;
    payload.Set(GameServiceConst::Type, static_cast<int>(GlobalEventType::RouletteWin));
    payload.Set(GemsAmount, gems);
    payload.Set(CharacterName, gameState.characterName);
    api->PublishChannelMessage({.channel = GameServiceConst::GameChannelName, .payload = std::move(payload)});
}

void GlobalNotificationsController::OnGameChannelMessageReceived(const ChannelMessage& message) {
    if (ChannelEventType(message.payload) != GlobalEventType::RouletteWin) return;
    const Json* gems = message.payload.Find(GemsAmount);
    const Json* name = message.payload.Find(CharacterName);
    // Both values are needed for the text, so a win that lacks either is dropped.
    if (!gems || !name) return;
    NotificationData win{*gems, *name};
    if (_activeNotification) {
        _notificationQueue.push_back(std::move(win));
    } else {
        PlayNotification(win);
    }
}

void GlobalNotificationsController::PlayNotification(const NotificationData& win) {
    TextNotification& notice = textNotificationPool->Get();
    _activeNotification = notice;
    // Another player's name is their own text, so no markup in it counts.
    const auto painted = [](const Json& value, Color color) {
        return fmt::format("<color {}>{}</color>", color.Text(), RichText::Escape(ShownName(PayloadText(value))));
    };
    // The arguments go in by position, the winner's name first and the gems second, and the
    // localized text relies on that order.
    notice.Show(LManager::Instance(*this).localization.GetLocalized(
        RouletteWinLocalizedNotificationKey,
        {painted(win.playerName, Theme::Highlight), painted(win.gemAmount, Theme::Gem)}));
}

void GlobalNotificationsController::ActiveNotificationCompleted() {
    // Cleared before PlayNext starts, as the routine returns without playing anything while a
    // notice is marked active.
    _activeNotification = {};
    if (!_notificationQueue.empty()) StartRoutine(PlayNext());
}

Routine GlobalNotificationsController::PlayNext() {
    // The notice that ended is still finishing its frame.
    co_await EndOfFrame;
    // Looked at again after the wait: a win heard in the meantime finds no active notice and plays
    // at once, ahead of the queue. The queue then resumes when that notice ends.
    if (_activeNotification || _notificationQueue.empty()) co_return;
    // Moved out before the pop, which destroys the element that front refers to.
    const NotificationData win = std::move(_notificationQueue.front());
    _notificationQueue.pop_front();
    PlayNotification(win);
}

}  // namespace quellmor
