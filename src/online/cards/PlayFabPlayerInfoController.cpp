/*
 * Keeps a map of player cards by id, filled from two sides: replies to property fetches and
 * messages on the game's channel. In the other direction it builds the player's own card from the
 * game state, stores it as a property and then announces it on the channel. A change to the hero
 * only sets _changed and makes sure that the Publish routine runs; the routine does the sending.
 * None of this starts before the game has loaded, which is also when the channel listener is
 * added.
 */
#include "online/cards/PlayFabPlayerInfoController.h"

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "online/feed/ChannelEvents.h"
#include "platform/accounts/PlayFab.h"

namespace quellmor {

void PlayFabPlayerInfoController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &PlayFabPlayerInfoController::OnGameLoaded);
    HeroStatsEventsListener::Instance(*this).onHeroStatsChanged.Add(
        *this, &PlayFabPlayerInfoController::UpdateCurrentPlayerInfo);
}

void PlayFabPlayerInfoController::OnGameLoaded() {
    UpdateCurrentPlayerInfo();
    if (GameServiceApi* api = gameServiceApi.Get())
        api->AddChannelListener(GameServiceConst::GameChannelName, *this,
                                &PlayFabPlayerInfoController::OnChannelMessage);
}

PlayerInfo PlayFabPlayerInfoController::CurrentPlayerInfo() const {
    const GameState& state = _rules.gameState;
    PlayerInfo card{.playFabId = _rules.playFab.PlayFabId(),
                    .displayName = state.characterName,
                    .gender = state.gender,
                    .stage = state.stage,
                    .level = state.playerLevel};
    for (const auto& [type, value] : _rules.GetPlayerHeroStats()) card.stats.push_back({type, value});
    for (const ItemPtr& item : Utils::FindClothAndEquippedExceptScrolls(state.playerInventoryCollection))
        card.equipments.push_back(item->id);
    return card;
}

void PlayFabPlayerInfoController::UpdateCurrentPlayerInfo() {
    // Before the load there is no hero to show yet.
    if (!gameServiceApi || GameEventsHandler::Instance(*this).Status() != GameLoadingStatus::Loaded) return;
    // A routine that is already running finds the flag on its next turn; starting a second one
    // would break the interval between sends.
    _changed = true;
    if (!IsRoutineRunning(_publishing)) _publishing = StartRoutine(Publish());
}

Routine PlayFabPlayerInfoController::Publish() {
    // Every player hears of each card, and the forge can change the hero many times a minute: the changes of a
    // while go out as one.
    while (_changed) {
        co_await EndOfFrame;
        // Cleared before the send, so a change during the wait below sets it again and earns
        // another turn. With changes at 0, 0.5 and 1.9 seconds, cards go out at about 0 and 2
        // seconds.
        _changed = false;
        PublishNow();
        co_await RealSeconds(PublishInterval);
    }
}

void PlayFabPlayerInfoController::PublishNow() {
    GameServiceApi* api = gameServiceApi.Get();
    const PlayerInfo card = CurrentPlayerInfo();
    if (!api || card.playFabId.empty()) return;
    Json data = WritePlayerInfo(card);
    // The load and the hero's first stats both say "changed" about the same card.
    if (data == _published) return;
    // Recorded at once rather than on the reply, so an equal card is held back while this one is
    // still on its way.
    _published = data;
    // The announcement is made from the reply handler, so it follows the store request instead of
    // racing it.
    api->SetProperty({.executorName = card.playFabId,
                      .key = PlayerCardKeys::PlayerInfo(card.playFabId),
                      .ttlMillis = PlayerInfoTtl,
                      .data = data},
                     *this, [this, data](const SetPropertyResponse&) {
                         // Whatever the answer, the card that others hold is the one announced.
                         Json payload;
                         payload.Set(GameServiceConst::Type, static_cast<int>(GlobalEventType::UpdatePlayerInfo));
                         payload.Set("playerInfo", data);
                         // Looked up anew, since the service may have gone while the reply was on
                         // its way.
                         if (GameServiceApi* api = gameServiceApi.Get())
                             api->PublishChannelMessage(
                                 {.channel = GameServiceConst::GameChannelName, .payload = std::move(payload)});
                     });
}

void PlayFabPlayerInfoController::GetPlayerInfo(const std::string& playFabId, const Tracked& owner,
                                                CardListener listener) {
    // A known card reaches the listener before this call returns, a fetched one later, so callers
    // must cope with both orders.
    if (const PlayerInfo* cached = CachedPlayerInfo(playFabId)) return listener(*cached);
    GameServiceApi* api = gameServiceApi.Get();
    if (!api || playFabId.empty()) return;
    // The request is tied to the caller's owner and not to this controller, which may end first;
    // hence the handle that is tested before use.
    api->GetProperty({.executorName = playFabId, .key = PlayerCardKeys::PlayerInfo(playFabId)}, owner,
                     [self = Handle<PlayFabPlayerInfoController>(*this), playFabId,
                      listener = std::move(listener)](const GetPropertyResponse& reply) {
                         if (self) self->OnGetPropertyResponse(reply, playFabId, listener);
                     });
}

// The pointer stays valid while other cards are added, because a std::map keeps its elements in
// place, but a newer card for the same player overwrites what it points to.
const PlayerInfo* PlayFabPlayerInfoController::CachedPlayerInfo(const std::string& playFabId) const {
    const auto found = _cache.find(playFabId);
    return found == _cache.end() ? nullptr : &found->second;
}

void PlayFabPlayerInfoController::OnGetPropertyResponse(const GetPropertyResponse& reply,
                                                        const std::string& playFabId,
                                                        const CardListener& listener) {
    Log::Info("[PlayFabPlayerInfoController] OnGetPropertyResponse {} {}", reply.key, reply.data.Text());
    std::optional<PlayerInfo> card = ReadPlayerInfo(reply.data);
    // Only its owner writes a card, so one that names somebody else is not theirs.
    if (!card || card->playFabId != playFabId) return;
    // The id is still intact as the key: std::move is only a cast, and the move itself happens in
    // the assignment, after the map lookup.
    const PlayerInfo& stored = _cache[card->playFabId] = std::move(*card);
    if (listener) listener(stored);
}

void PlayFabPlayerInfoController::OnChannelMessage(const ChannelMessage& message) {
    if (ChannelEventType(message.payload) != GlobalEventType::UpdatePlayerInfo) return;
    const Json* data = message.payload.Find("playerInfo");
    if (!data) return;
    // A malformed card reads as none and leaves the entry already held untouched.
    if (std::optional<PlayerInfo> card = ReadPlayerInfo(*data)) _cache[card->playFabId] = std::move(*card);
}

}  // namespace quellmor
