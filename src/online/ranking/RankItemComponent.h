#pragma once

#include <array>

#include "core/pools/AbstractPool.h"
#include "platform/accounts/PlayerRecords.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// One row of a leaderboard: the place, as a medal for the first three, the player's name and the score.
class RankItemComponent final : public Component {
public:
    /// The medals of the first, second and third places.
    std::array<Handle<Object>, 3> placeMedal;
    Handle<Image> background;
    Handle<Label> positionView;
    Handle<Label> nameView;
    Handle<Label> scoreView;

    const quellmor::PlayerLeaderboardEntry& GetPlayerLeaderboardEntry() const { return _playerLeaderboardEntry; }
    /// Fills the row.
    void SetPlayerLeaderboardEntry(quellmor::PlayerLeaderboardEntry entry);

private:
    quellmor::PlayerLeaderboardEntry _playerLeaderboardEntry;
};

class RankItemComponentPool final : public AbstractPool<RankItemComponent> {};

}  // namespace quellmor
