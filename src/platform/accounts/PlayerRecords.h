#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accounts/LoginRecords.h"
#include "platform/json/Json.h"

// What a signed-in player reads and writes. See LoginRecords.h for the conventions.
namespace quellmor {

struct GetTitleDataRequest {
    static constexpr std::string_view Route = "/Client/GetTitleData";
    struct Result {
        std::map<std::string, std::string> Data;
        QUELLMOR_FIELDS(Data)
    };

    /// None asks for all.
    std::vector<std::string> Keys;
    QUELLMOR_FIELDS(Keys)
};

struct TitleNewsItem {
    std::string NewsId;
    /// In UTC, such as "2026-01-05T12:00:00.000Z".
    std::string Timestamp;
    std::string Title;
    std::string Body;
    QUELLMOR_FIELDS(NewsId, Timestamp, Title, Body)
};

struct GetTitleNewsRequest {
    static constexpr std::string_view Route = "/Client/GetTitleNews";
    struct Result {
        /// The newest first.
        std::vector<TitleNewsItem> News;
        QUELLMOR_FIELDS(News)
    };

    /// Ten when not given.
    std::optional<int> Count;
    QUELLMOR_FIELDS(Count)
};

struct UserDataRecord {
    std::string Value;
    QUELLMOR_FIELDS(Value)
};

struct GetUserDataRequest {
    static constexpr std::string_view Route = "/Client/GetUserData";
    struct Result {
        std::map<std::string, UserDataRecord> Data;
        std::uint32_t DataVersion = 0;
        QUELLMOR_FIELDS(Data, DataVersion)
    };

    /// None asks for all.
    std::vector<std::string> Keys;
    QUELLMOR_FIELDS(Keys)
};

/// Writes all the entries or none; other keys stay as they are.
struct UpdateUserDataRequest {
    static constexpr std::string_view Route = "/Client/UpdateUserData";
    struct Result {
        std::uint32_t DataVersion = 0;
        QUELLMOR_FIELDS(DataVersion)
    };

    std::map<std::string, std::string> Data;
    QUELLMOR_FIELDS(Data)
};

struct ItemInstance {
    std::string ItemInstanceId;
    std::string ItemId;
    std::string ItemClass;
    std::optional<int> RemainingUses;
    QUELLMOR_FIELDS(ItemInstanceId, ItemId, ItemClass, RemainingUses)
};

struct GetUserInventoryRequest {
    static constexpr std::string_view Route = "/Client/GetUserInventory";
    struct Result {
        std::vector<ItemInstance> Inventory;
        QUELLMOR_FIELDS(Inventory)
    };

    QUELLMOR_FIELDS()
};

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    QUELLMOR_FIELDS(StatisticName, Value)
};

struct GetPlayerStatisticsRequest {
    static constexpr std::string_view Route = "/Client/GetPlayerStatistics";
    struct Result {
        std::vector<StatisticValue> Statistics;
        QUELLMOR_FIELDS(Statistics)
    };

    QUELLMOR_FIELDS()
};

struct PlayerLeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    int StatValue = 0;
    /// The leader's is 0.
    int Position = 0;
    QUELLMOR_FIELDS(PlayFabId, DisplayName, StatValue, Position)
};

/// The highest value first; of equal values, the one that was reached first.
struct LeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Leaderboard;
    QUELLMOR_FIELDS(Leaderboard)
};

/// Which parts of other players' profiles to show. Our server knows no locations.
struct ProfileViewConstraints {
    bool ShowDisplayName = true;
    bool ShowLocations = false;
    QUELLMOR_FIELDS(ShowDisplayName, ShowLocations)
};

struct GetLeaderboardRequest {
    static constexpr std::string_view Route = "/Client/GetLeaderboard";
    using Result = LeaderboardResult;

    std::string StatisticName;
    int StartPosition = 0;
    /// Up to 100; ten when not given.
    std::optional<int> MaxResultsCount;
    ProfileViewConstraints ProfileConstraints;
    QUELLMOR_FIELDS(StatisticName, StartPosition, MaxResultsCount, ProfileConstraints)
};

/// A player who has no value yet is shown last, with 0.
struct GetLeaderboardAroundPlayerRequest {
    static constexpr std::string_view Route = "/Client/GetLeaderboardAroundPlayer";
    using Result = LeaderboardResult;

    std::string StatisticName;
    /// The signed-in player when empty.
    std::string PlayFabId;
    /// Up to 100; ten when not given.
    std::optional<int> MaxResultsCount;
    QUELLMOR_FIELDS(StatisticName, PlayFabId, MaxResultsCount)
};

struct FriendInfo {
    std::string FriendPlayFabId;
    PlayerProfileModel Profile;
    QUELLMOR_FIELDS(FriendPlayFabId, Profile)
};

struct GetFriendsListRequest {
    static constexpr std::string_view Route = "/Client/GetFriendsList";
    struct Result {
        std::vector<FriendInfo> Friends;
        QUELLMOR_FIELDS(Friends)
    };

    ProfileViewConstraints ProfileConstraints;
    QUELLMOR_FIELDS(ProfileConstraints)
};

/// One-sided: the other player's list does not change. Fails with AccountNotFound or UsersAlreadyFriends.
struct AddFriendRequest {
    static constexpr std::string_view Route = "/Client/AddFriend";
    using Result = EmptyResult;

    std::string FriendPlayFabId;
    QUELLMOR_FIELDS(FriendPlayFabId)
};

struct RemoveFriendRequest {
    static constexpr std::string_view Route = "/Client/RemoveFriend";
    using Result = EmptyResult;

    std::string FriendPlayFabId;
    QUELLMOR_FIELDS(FriendPlayFabId)
};

struct WritePlayerEventRequest {
    static constexpr std::string_view Route = "/Client/WritePlayerEvent";
    struct Result {
        std::string EventId;
        QUELLMOR_FIELDS(EventId)
    };

    std::string EventName;
    Json Body;
    QUELLMOR_FIELDS(EventName, Body)
};

}  // namespace quellmor
