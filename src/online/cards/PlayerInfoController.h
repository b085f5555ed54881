#pragma once

#include <functional>
#include <string>

#include "core/config/GameConfiguration.h"
#include "core/util/Binding.h"
#include "core/util/Singleton.h"
#include "online/cards/OnlineStatusComponent.h"
#include "online/cards/PlayerInfo.h"
#include "presentation/figures/CharacterBody.h"
#include "presentation/popup/PopupController.h"
#include "progression/views/StatList.h"

namespace quellmor {

/// What the card window needs of the friend list: whether the card's player is a friend, whom it offers to
/// remove, and the removal. The friends' service provides it; until it is bound the window offers no removal.
class FriendRemoval {
public:
    virtual ~FriendRemoval() = default;

    virtual bool IsFriend(const std::string& playFabId) const = 0;
    virtual void RemoveFriend(const std::string& playFabId) = 0;
};

/// The window of one player's card: the hero dressed as that player dresses it, name, level, stage, stats and
/// online status, with the removal of a friend.
class PlayerInfoController final : public Singleton<PlayerInfoController, PopupController> {
public:
    /// Shown for a player who has no name yet.
    static constexpr const char* NamelessKey = "Cards.Nameless";

    explicit PlayerInfoController(const GameConfiguration& configuration) : gameConfiguration(configuration) {}

    const GameConfiguration& gameConfiguration;
    Handle<CharacterBody> preview;
    Handle<Label> nickname;
    /// Level and stage.
    Handle<LocalizedText> description;
    Handle<StatList> statList;
    Handle<OnlineStatusComponent> onlineStatusComponent;
    Handle<Object> removeButton;
    Binding<FriendRemoval> friendService;

    /// Raised when the player removes the friend, before the friend list hears of it. Whoever opens the window
    /// replaces its listeners with the release of their row.
    Event<> onFriendRemove;

    const PlayerInfo& GetPlayerInfo() const { return _playerInfo; }
    /// Shows the card.
    void SetPlayerInfo(PlayerInfo card);

    /// Finds the player's card and opens the window on it; nothing opens for a player without one.
    void Open(const std::string& playFabId);
    void Open() override;

    void UpdateView();
    void RemoveFriend();
    /// One row for each configured stat, each without a value.
    ItemStats GetNaStatList() const;

    void OnDestroy() override;

private:
    void Dress();

    PlayerInfo _playerInfo;
};

}  // namespace quellmor
