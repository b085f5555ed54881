#pragma once

#include "core/util/Binding.h"
#include "core/util/Singleton.h"
#include "online/feed/AutoScrollComponent.h"
#include "online/feed/PersonalChannel.h"
#include "online/feed/SystemMessageComponent.h"

namespace quellmor {

class PlayFab;

/// The feed of system messages over the battlefield: the blacksmith's automatic upgrades and fuses, and gifts from
/// friends, which arrive on the player's own channel of the game service.
class ChatController final : public Singleton<ChatController>, public SystemMessageFeed {
public:
    explicit ChatController(PlayFab& accounts) : _playFab(accounts) {}

    Handle<AutoScrollComponent> systemChannel;
    Handle<SystemMessageComponentPool> systemMessageComponentPool;
    Binding<PersonalChannel> gameServiceApi;

    /// The name of a player's own channel.
    static std::string ChannelOf(const std::string& playFabId) { return playFabId + ":channel"; }

    void AddSystemMessage(const SystemMessage& message) override;
    /// Tells the friend, on their channel, that the player has sent them a gift.
    void PublishGiftSentToPlayer(const std::string& friendPlayFabId, const std::string& senderName) const;
    void OnChannelMessage(const ChannelMessage& message);
    void OnSystemItemDetached(Object& item) const;

    void OnCreate() override;

private:
    void OnGameLoaded();

    PlayFab& _playFab;
};

}  // namespace quellmor
