#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/ranking/RankItemComponent.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

class OfflineGameService;
class PlayFab;
struct PlayFabError;

/// One leaderboard, as the entries around the player with the player's own row highlighted among them and
/// repeated in a fixed row. A board is asked for at most once in half an hour: each showing within that time, and
/// each showing stamps the time anew, shows the same answer.
class RankList final : public Component {
public:
    static constexpr int MaxResultsCount = 20;
    static constexpr std::int64_t UpdateInterval = 1'800'000;

    RankList(OfflineGameService& rules, PlayFab& playFab) : _rules(rules), _playFab(playFab) {}

    /// The statistic that ranks the players.
    std::string leaderboard;
    Handle<RankItemComponent> myRankItemComponent;
    /// The fixed row with its caption, which shows once the player's own entry has come.
    Handle<Object> myRankView;
    Handle<RankItemComponentPool> rankItemComponentPool;
    /// The player's own row, and the others.
    std::array<std::string, 2> backgrounds;
    /// What shows in place of the rows while there are none, and its text: waiting, out of reach, or nobody
    /// ranked yet.
    Handle<Object> emptyState;
    Handle<LocalizedText> emptyText;
    /// The text of a board on which nobody has a score yet.
    std::string emptyKey;

    const std::vector<Handle<RankItemComponent>>& Active() const { return _active; }

    void OnGetLeaderboardAroundPlayerResult(const LeaderboardResult& result);
    void UpdateComponent(RankItemComponent& row, const PlayerLeaderboardEntry& entry, bool isOwn) const;

    void OnEnable() override;

private:
    void ReleaseRows();
    void OnError(const PlayFabError& error);
    void ShowEmpty(std::string key);

    OfflineGameService& _rules;
    PlayFab& _playFab;
    std::vector<Handle<RankItemComponent>> _active;
    std::optional<LeaderboardResult> _getLeaderboardAroundPlayerResult;
    std::int64_t _lastRequestTime = 0;
    bool _awaitingResponse = false;
};

}  // namespace quellmor
