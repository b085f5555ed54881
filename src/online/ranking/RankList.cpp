/*
 * Shows a leaderboard from a stored answer or from a new request. OnEnable chooses between them,
 * and both pass through OnGetLeaderboardAroundPlayerResult, which rebuilds the rows. _active holds
 * the pooled rows on show, and they go back to the pool before others are drawn. _awaitingResponse
 * keeps a second request from starting while one is open.
 */
#include "online/ranking/RankList.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "platform/accounts/PlayFab.h"
#include "platform/ui/layout/Widget.h"

namespace quellmor {
namespace {

/// Only the player's own entry, with no score: the service lists a player who has none last, with 0.
bool NobodyRanked(const LeaderboardResult& result, const std::string& ownId) {
    // True for an empty list as well, since all_of holds when there is nothing to test. Another
    // player's entry makes it false even with a score of 0.
    return std::ranges::all_of(result.Leaderboard, [&](const PlayerLeaderboardEntry& entry) {
        return entry.PlayFabId == ownId && entry.StatValue == 0;
    });
}

}  // namespace

void RankList::OnEnable() {
    ReleaseRows();
    if (_getLeaderboardAroundPlayerResult && Now() - _lastRequestTime <= UpdateInterval) {
        OnGetLeaderboardAroundPlayerResult(*_getLeaderboardAroundPlayerResult);
        return;
    }
    ShowEmpty("Ranking.Loading");
    // Hiding and showing the list during a request only brings back the loading text; the answer
    // already on its way fills the rows.
    if (_awaitingResponse) return;
    _awaitingResponse = true;
    _playFab.Call(
        GetLeaderboardAroundPlayerRequest{
            .StatisticName = leaderboard, .PlayFabId = _playFab.PlayFabId(), .MaxResultsCount = MaxResultsCount},
        TiedTo(*this, &RankList::OnGetLeaderboardAroundPlayerResult), TiedTo(*this, &RankList::OnError));
}

void RankList::OnGetLeaderboardAroundPlayerResult(const LeaderboardResult& result) {
    _awaitingResponse = false;
    ReleaseRows();
    // A copy, as the argument may be the stored result itself.
    _getLeaderboardAroundPlayerResult = LeaderboardResult(result);
    _lastRequestTime = Now();

    const std::string ownId = _playFab.PlayFabId();
    myRankView->SetActive(false);
    if (NobodyRanked(*_getLeaderboardAroundPlayerResult, ownId)) {
        ShowEmpty(emptyKey);
        return;
    }
    emptyState->SetActive(false);
    // Goes through the stored copy. The player's own entry is drawn twice, in the fixed row and in
    // its place among the others.
    for (const PlayerLeaderboardEntry& entry : _getLeaderboardAroundPlayerResult->Leaderboard) {
        const bool isOwn = entry.PlayFabId == ownId;
        if (isOwn) {
            UpdateComponent(*myRankItemComponent, entry, true);
            myRankView->SetActive(true);
        }
        RankItemComponent& row = rankItemComponentPool->Get();
        UpdateComponent(row, entry, isOwn);
        // Scripts find a row by its place.
        row.Owner().Require<Widget>().id = "place-" + std::to_string(entry.Position + 1);
        _active.emplace_back(row);
    }
}

void RankList::UpdateComponent(RankItemComponent& row, const PlayerLeaderboardEntry& entry, bool isOwn) const {
    row.background->SetPicture(backgrounds.at(isOwn ? 0 : 1));
    // Raised to at least 0 before the cast, because a negative position would wrap to a huge
    // unsigned index.
    row.Owner().SetSiblingIndex(static_cast<std::size_t>(std::max(0, entry.Position)));
    PlayerLeaderboardEntry shown = entry;
    if (Utils::IsEmpty(shown.DisplayName)) shown.DisplayName = _rules.localization.GetLocalized("Ranking.Nameless");
    row.SetPlayerLeaderboardEntry(std::move(shown));
    row.Owner().SetActive(true);
}

void RankList::ReleaseRows() {
    for (const Handle<RankItemComponent>& row : _active) {
        // A handle that no longer holds a row is skipped, and the clear below drops it.
        if (row) rankItemComponentPool->ReleaseAndDisable(*row);
    }
    _active.clear();
}

// Ends the wait, so that the next OnEnable may ask again. Rows already on show stay, and the text
// for an unreachable board appears only when there are none.
void RankList::OnError(const PlayFabError& error) {
    _awaitingResponse = false;
    if (_active.empty()) ShowEmpty("Ranking.Unreachable");
    _rules.HandleError(error);
}

void RankList::ShowEmpty(std::string key) {
    emptyText->SetLocalizedKey(std::move(key));
    emptyState->SetActive(true);
}

}  // namespace quellmor
