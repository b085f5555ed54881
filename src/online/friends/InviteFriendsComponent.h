#pragma once

#include <string>
#include <vector>

#include "online/friends/FriendService.h"
#include "online/friends/PlayerRows.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

/// The invite page: the heroes at the top of the stage leaderboard who are neither the player nor friends yet,
/// each with an add button. Adding takes effect at once; the other player is not asked. It fills again whenever
/// it shows.
class InviteFriendsComponent final : public Component {
public:
    static constexpr int MaxResultsCount = 100;
    /// Real seconds to wait for the candidates' cards before saying that there is nobody to invite.
    static constexpr double CardsTimeout = 5;

    InviteFriendsComponent(OfflineGameService& rules, FriendService& friends) : _rules(rules), _friends(friends) {}

    Handle<InviteFriendComponentPool> pool;
    /// Shown while no candidate shows, with its text: looking, or nobody to invite.
    Handle<Object> emptyState;
    Handle<LocalizedText> emptyText;

    const std::vector<Handle<InviteFriendComponent>>& Active() const { return _active; }

    void OnGetLeaderboardResult(const LeaderboardResult& result);
    void DisplayInviteList(const std::vector<std::string>& friendIds, const LeaderboardResult& leaderboard);
    void AddFriend(InviteFriendComponent& row);
    void ShowPlayerInfo(InviteFriendComponent& row);

    void OnEnable() override;

private:
    void OnCandidateCard(InviteFriendComponent& row, const PlayerInfo& card, bool canAdd);
    void Release(InviteFriendComponent& row);
    void ReleaseRows();
    void ShowEmpty(std::string key);
    /// Hides the empty state once a row shows, and brings it back when the last one goes; while cards are still
    /// awaited it says that it is looking.
    void UpdateEmptyState();
    Routine StopWaiting();

    OfflineGameService& _rules;
    FriendService& _friends;
    std::vector<Handle<InviteFriendComponent>> _active;
    /// Counts the fills, so that a card asked for by an earlier one is not shown.
    int _fill = 0;
    /// The rows of the last fill whose cards have not come yet.
    int _awaited = 0;
    RoutineId _timeout = RoutineId::None;
};

}  // namespace quellmor
