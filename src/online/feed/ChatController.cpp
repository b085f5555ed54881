#include "online/feed/ChatController.h"

#include <charconv>

#include "core/events/GameEventsHandler.h"
#include "platform/accounts/PlayFab.h"

namespace quellmor {
namespace {

/// The text of the value as a whole number: "1" and 1 are both 1.
std::optional<std::int64_t> WholeNumber(const Json& value) {
    if (value.IsInteger()) return value.AsInteger();
    if (!value.IsString()) return {};
    const std::string& text = value.AsString();
    std::int64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (fault != std::errc{} || end != text.data() + text.size()) return {};
    return number;
}

std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Text();
}

}  // namespace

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
    Json payload;
    payload.Set("type", GiftSent);
    payload.Set("from", senderName);
    channels->Publish(ChannelOf(friendPlayFabId), std::move(payload));
}

void ChatController::OnChannelMessage(const ChannelMessage& message) {
    const Json* type = message.payload.Find("type");
    const Json* from = message.payload.Find("from");
    if (!type || !from || from->IsNull() || WholeNumber(*type) != GiftSent) return;
    AddSystemMessage(SystemMessage::GiftReceivedMessage(TextOf(*from)));
}

void ChatController::OnSystemItemDetached(Object& item) const {
    systemMessageComponentPool->ReleaseAndDisable(item.Require<SystemMessageComponent>());
}

}  // namespace quellmor
