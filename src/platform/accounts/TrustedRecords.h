#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/accounts/PlayerRecords.h"

// Title-level operations that the server's trusted function performs for the game, which never holds the
// title's secret. They name a `Function` in place of a route. Any id but the caller's own is NotAuthorized.
namespace quellmor {

/// How they travel.
struct TrustedFunctionCall {
    static constexpr std::string_view Route = "/Client/ExecuteCloudScript";

    std::string FunctionName;
    Json FunctionParameter;
    QUELLMOR_FIELDS(FunctionName, FunctionParameter)
};

template <class Request>
concept TrustedRequest = requires {
    Request::Function;
};

struct UpdatePlayerStatisticsRequest {
    static constexpr std::string_view Function = "UpdatePlayerStatistics";
    using Result = EmptyResult;

    std::string PlayFabId;
    std::vector<StatisticValue> Statistics;
    QUELLMOR_FIELDS(PlayFabId, Statistics)
};

/// Once it succeeds nobody is signed in.
struct DeletePlayerRequest {
    static constexpr std::string_view Function = "DeletePlayer";
    using Result = EmptyResult;

    std::string PlayFabId;
    QUELLMOR_FIELDS(PlayFabId)
};

struct RevokeInventoryItem {
    std::string ItemInstanceId;
    std::string PlayFabId;
    QUELLMOR_FIELDS(ItemInstanceId, PlayFabId)
};

struct RevokeInventoryItemsRequest {
    static constexpr std::string_view Function = "RevokeInventoryItems";
    using Result = EmptyResult;

    std::vector<RevokeInventoryItem> Items;
    QUELLMOR_FIELDS(Items)
};

}  // namespace quellmor
