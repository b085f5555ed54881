#include <algorithm>
#include <limits>

#include "platform/accounts/PlayerRecords.h"
#include "platform/base/Utf8.h"
#include "server/accounts/Routes.h"

// What players see of each other: names, leaderboards and friends.
namespace quellmor {
namespace {

using Code = Refusal::Code;

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

UpdateUserTitleDisplayNameRequest::Result UpdateDisplayName(Store& store, const std::string& playerId,
                                                            const UpdateUserTitleDisplayNameRequest& request) {
    const std::string& name = request.DisplayName;
    RequireLength("DisplayName", name, 1, 25);
    if (name.find_first_not_of(' ') == std::string::npos || std::ranges::any_of(Utf8::Decode(name), IsControl))
        throw Refusal(Code::InvalidParams, "DisplayName must be visible text on one line");
    if (store.database.Row<>("SELECT 1 FROM players WHERE display_name = ? AND id != ?", name, playerId))
        throw Refusal(Code::NameNotAvailable, "Another player has that name");

    store.database.Execute("UPDATE players SET display_name = ? WHERE id = ?", name, playerId);
    return {name};
}

GetPlayerStatisticsRequest::Result GetPlayerStatistics(Store& store, const std::string& playerId,
                                                       const GetPlayerStatisticsRequest&) {
    return {store.rankings.StatisticsOf(playerId)};
}

int EntryCount(std::optional<int> wanted) {
    const int count = wanted.value_or(10);
    RequireRange("MaxResultsCount", count, 1, 100);
    return count;
}

LeaderboardResult GetLeaderboard(Store& store, const std::string&, const GetLeaderboardRequest& request) {
    RequireRange("StartPosition", request.StartPosition, 0, std::numeric_limits<int>::max());
    return {
        store.rankings.Entries(request.StatisticName, request.StartPosition, EntryCount(request.MaxResultsCount))};
}

LeaderboardResult GetLeaderboardAroundPlayer(Store& store, const std::string& callerId,
                                             const GetLeaderboardAroundPlayerRequest& request) {
    const std::string& playerId = request.PlayFabId.empty() ? callerId : request.PlayFabId;
    const std::string& name = request.StatisticName;
    Players::RequireExisting(store, playerId);
    const int count = EntryCount(request.MaxResultsCount);
    const int size = store.rankings.Size(name);

    if (const std::optional<int> position = store.rankings.PositionOf(playerId, name)) {
        const int first = std::max(0, std::min(*position - count / 2, size - count));
        return {store.rankings.Entries(name, first, count)};
    }
    LeaderboardResult result{store.rankings.Entries(name, std::max(0, size - (count - 1)), count - 1)};
    result.Leaderboard.push_back({playerId, Players::DisplayName(store, playerId), 0, size});
    return result;
}

GetFriendsListRequest::Result GetFriendsList(Store& store, const std::string& playerId,
                                             const GetFriendsListRequest&) {
    GetFriendsListRequest::Result result;
    for (const auto& [id, name] :
         store.database.Rows<std::string, std::string>("SELECT id, display_name FROM friends JOIN players ON id = "
                                                       "friend WHERE player = ? ORDER BY friends.rowid",
                                                       playerId)) {
        result.Friends.push_back({id, {id, name}});
    }
    return result;
}

EmptyResult AddFriend(Store& store, const std::string& playerId, const AddFriendRequest& request) {
    const std::string& friendId = request.FriendPlayFabId;
    if (friendId == playerId) throw Refusal(Code::InvalidParams, "A player cannot be their own friend");
    Players::RequireExisting(store, friendId);
    if (!store.database.Row<>("INSERT OR IGNORE INTO friends VALUES (?, ?) RETURNING 1", playerId, friendId))
        throw Refusal(Code::UsersAlreadyFriends, "That player is already a friend");
    return {};
}

/// Succeeds for a stranger too: the friend may have deleted their account since the list was read.
EmptyResult RemoveFriend(Store& store, const std::string& playerId, const RemoveFriendRequest& request) {
    store.database.Execute("DELETE FROM friends WHERE player = ? AND friend = ?", playerId,
                           request.FriendPlayFabId);
    return {};
}

}  // namespace

void AddSocialRoutes(Routes& routes) {
    routes.ForPlayer(UpdateDisplayName);
    routes.ForPlayer(GetPlayerStatistics);
    routes.ForPlayer(GetLeaderboard);
    routes.ForPlayer(GetLeaderboardAroundPlayer);
    routes.ForPlayer(GetFriendsList);
    routes.ForPlayer(AddFriend);
    routes.ForPlayer(RemoveFriend);
}

}  // namespace quellmor
