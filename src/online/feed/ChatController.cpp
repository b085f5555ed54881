/*
 * Turns game events and gift messages into lines of the feed. Each line is a pooled view:
 * AddSystemMessage fills it and queues it in the scrolling list, and when the list drops it,
 * OnSystemItemDetached returns it to the pool. The list must be set before OnCreate, which
 * subscribes to it.
 */
#include "online/feed/ChatController.h"

#include "core/events/GameEventsHandler.h"
#include "online/feed/ChannelEvents.h"
#include "platform/accounts/PlayFab.h"

namespace quellmor {

void ChatController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &ChatController::OnGameLoaded);
    systemChannel->onItemDetached.Add(*this, &ChatController::OnSystemItemDetached);
}

void ChatController::OnGameLoaded() {
    PersonalChannel* channels = gameServiceApi.Get();
    if (!channels) return;
    channels->AddChannelListener(ChannelOf(_playFab.PlayFabId()),
                                 [this](const ChannelMessage& message) { OnChannelMessage(message); });
}

void ChatController::AddSystemMessage(const SystemMessage& message) {
    SystemMessageComponent& view = systemMessageComponentPool->Get();
    view.SetMessage(message);
    systemChannel->AddItem(view.Owner());
}

void ChatController::PublishGiftSentToPlayer(const std::string& friendPlayFabId,
                                             const std::string& senderName) const {
    PersonalChannel* channels = gameServiceApi.Get();
    if (!channels) return;
    // OnChannelMessage on the friend's side reads these same two fields, so "type" and "from" must
    // keep their names.
    Json payload;
    payload.Set(GameServiceConst::Type, static_cast<int>(GlobalEventType::GiftSent));
    payload.Set("from", senderName);
    channels->Publish(ChannelOf(friendPlayFabId), std::move(payload));
}

void ChatController::OnChannelMessage(const ChannelMessage& message) {
    const Json* from = message.payload.Find("from");
    // An unknown or absent type compares unequal to GiftSent, so such messages are dropped here
    // along with those that name no sender.
    if (!from || from->IsNull() || ChannelEventType(message.payload) != GlobalEventType::GiftSent) return;
    AddSystemMessage(SystemMessage::GiftReceivedMessage(PayloadText(*from)));
}

void ChatController::OnSystemItemDetached(Object& item) const {
    systemMessageComponentPool->ReleaseAndDisable(item.Require<SystemMessageComponent>());
}

}  // namespace quellmor
