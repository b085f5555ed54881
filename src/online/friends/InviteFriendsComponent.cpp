/*
 * Fills the invite page in three asynchronous steps: the leaderboard, then the friend list, then a
 * card for each remaining candidate. DisplayInviteList takes a pooled row per candidate at once,
 * and OnCandidateCard shows it when its card arrives. _active holds the rows in use, shown or not;
 * _fill tells a late card from a current one, and _awaited chooses between the two empty texts.
 * Rows leave through Release or ReleaseRows, which keep the pool and _active in step.
 */
#include "online/friends/InviteFriendsComponent.h"

#include <algorithm>

#include "core/rules/OfflineGameService.h"
#include "online/cards/PlayFabPlayerInfoController.h"
#include "online/ranking/Statistics.h"
#include "platform/accounts/PlayFab.h"

namespace quellmor {

void InviteFriendsComponent::OnEnable() {
    // Rows of an earlier showing stay until the new leaderboard and friend list are in, so only a
    // page without rows says that it is loading.
    if (_active.empty()) ShowEmpty("Friends.Invite.Loading");
    _rules.playFab.Call(GetLeaderboardRequest{.StatisticName = Statistics::Stages,
                                              .StartPosition = 0,
                                              .MaxResultsCount = MaxResultsCount,
                                              .ProfileConstraints = {.ShowDisplayName = true}},
                        TiedTo(*this, &InviteFriendsComponent::OnGetLeaderboardResult),
                        TiedTo(*this, [this](const PlayFabError& error) { _rules.HandleError(error); }));
}

void InviteFriendsComponent::OnGetLeaderboardResult(const LeaderboardResult& result) {
    // The result is captured by copy, because the friend list may come after the reference has
    // ended.
    _friends.GetFriends(*this, [this, result](const FriendService::FriendsResult& friends) {
        std::vector<std::string> ids;
        for (const FriendInfo& friendInfo : friends.Friends) ids.push_back(friendInfo.FriendPlayFabId);
        DisplayInviteList(ids, result);
    });
}

void InviteFriendsComponent::DisplayInviteList(const std::vector<std::string>& friendIds,
                                               const LeaderboardResult& leaderboard) {
    ReleaseRows();
    const int fill = ++_fill;
    const std::string ownId = _rules.playFab.PlayFabId();
    const bool canAdd = std::ssize(friendIds) < _rules.gameConfiguration.friendsConfiguration.maxCount;
    auto* cards = GetScene().Find<PlayFabPlayerInfoController>();
    std::vector<std::string> candidates;
    for (const PlayerLeaderboardEntry& entry : leaderboard.Leaderboard) {
        if (entry.PlayFabId == ownId || std::ranges::find(friendIds, entry.PlayFabId) != friendIds.end()) continue;
        // The pool hands out rows wherever they stood, so each goes to its place in the leaderboard's order.
        InviteFriendComponent& row = pool->Get();
        // Read before the row joins _active, the size is the row's own index: 0 for the first, 1
        // for the second.
        row.Owner().SetSiblingIndex(_active.size());
        _active.emplace_back(row);
        candidates.push_back(entry.PlayFabId);
    }
    // The timeout of an earlier fill would otherwise set the new count to 0 too soon.
    StopRoutine(_timeout);
    _awaited = cards ? static_cast<int>(candidates.size()) : 0;
    if (_awaited > 0) _timeout = StartRoutine(StopWaiting());
    UpdateEmptyState();
    if (!cards) return;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        InviteFriendComponent& row = *_active[index];
        cards->GetPlayerInfo(candidates[index], row, [this, &row, canAdd, fill](const PlayerInfo& card) {
            // A row released since then may serve another candidate now.
            if (fill != _fill) return;
            // Cards that come after the timeout take the count below 0, which UpdateEmptyState
            // reads like 0.
            --_awaited;
            OnCandidateCard(row, card, canAdd);
        });
    }
}

Routine InviteFriendsComponent::StopWaiting() {
    co_await RealSeconds(CardsTimeout);
    _awaited = 0;
    UpdateEmptyState();
}

void InviteFriendsComponent::OnCandidateCard(InviteFriendComponent& row, const PlayerInfo& card, bool canAdd) {
    row.SetPlayerInfo(card);
    row.addFriendButton->SetInteractable(canAdd);
    // Rows are reused, so the handlers of an earlier candidate must go before new ones are added.
    row.onAddFriend.Clear();
    if (canAdd) row.onAddFriend.Add(row, [this, &row] { AddFriend(row); });
    row.onIconClicked.Clear();
    row.onIconClicked.Add(row, [this, &row] { ShowPlayerInfo(row); });
    row.Owner().SetActive(true);
    UpdateEmptyState();
}

void InviteFriendsComponent::AddFriend(InviteFriendComponent& row) {
    // Copied first, since the row goes back to the pool before the card is used.
    const PlayerInfo card = row.GetPlayerInfo();
    Release(row);
    // canAdd dates from the fill, so the limit is tested again against the current list.
    if (std::ssize(_rules.gameState.friendState.friendshipDataList) <
        _rules.gameConfiguration.friendsConfiguration.maxCount)
        _friends.AddFriend(card);
}

void InviteFriendsComponent::ShowPlayerInfo(InviteFriendComponent& row) {
    auto* window = GetScene().Find<PlayerInfoController>();
    if (!window) return;
    // Without this, a removal would also release the rows for which the window was opened before.
    window->onFriendRemove.Clear();
    window->onFriendRemove.Add(row, [this, &row] { Release(row); });
    window->Open(row.GetPlayerInfo().playFabId);
}

void InviteFriendsComponent::Release(InviteFriendComponent& row) {
    std::erase_if(_active, [&](const Handle<InviteFriendComponent>& active) { return active.Get() == &row; });
    pool->ReleaseAndDisable(row);
    UpdateEmptyState();
}

// Leaves the empty state alone; DisplayInviteList updates it once the new rows are in.
void InviteFriendsComponent::ReleaseRows() {
    for (const Handle<InviteFriendComponent>& row : _active) {
        if (row) pool->ReleaseAndDisable(*row);
    }
    _active.clear();
}

void InviteFriendsComponent::ShowEmpty(std::string key) {
    emptyText->SetLocalizedKey(std::move(key));
    emptyState->SetActive(true);
}

void InviteFriendsComponent::UpdateEmptyState() {
    // A held row counts only once it is active: with 5 candidates and no card yet, the page still
    // says that it is loading.
    const bool shown = std::ranges::any_of(
        _active, [](const Handle<InviteFriendComponent>& row) { return row && row->Owner().Active(); });
    if (shown) {
        emptyState->SetActive(false);
    } else {
        ShowEmpty(_awaited > 0 ? "Friends.Invite.Loading" : "Friends.Invite.Empty");
    }
}

}  // namespace quellmor
