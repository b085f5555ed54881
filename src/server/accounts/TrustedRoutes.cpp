#include "platform/accounts/TrustedRecords.h"
#include "server/accounts/Routes.h"

// The title-level operations that a player may have performed, on their own account only.
namespace quellmor {
namespace {

constexpr long MaxStatistics = 25;

void RequireOwn(const std::string& playerId, const std::string& namedId) {
    if (namedId != playerId) throw Refusal(Refusal::Code::NotAuthorized, "That is another player's account");
}

EmptyResult UpdatePlayerStatistics(Store& store, const std::string& playerId,
                                   const UpdatePlayerStatisticsRequest& request) {
    RequireOwn(playerId, request.PlayFabId);
    RequireRange("The number of Statistics", std::ssize(request.Statistics), 1, MaxStatistics);
    for (const StatisticValue& statistic : request.Statistics) {
        RequireLength("StatisticName", statistic.StatisticName, 1, 50);
        store.rankings.Set(playerId, statistic);
    }
    RequireRange("The number of a player's statistics", std::ssize(store.rankings.StatisticsOf(playerId)), 1,
                 MaxStatistics);
    return {};
}

EmptyResult DeletePlayer(Store& store, const std::string& playerId, const DeletePlayerRequest& request) {
    RequireOwn(playerId, request.PlayFabId);
    store.rankings.RemoveAll(playerId);
    store.database.Execute("DELETE FROM players WHERE id = ?", playerId);
    store.database.ScrubAfterCommit();
    store.outbox.RemoveAll(playerId);
    if (store.onSignedOut) store.onSignedOut(playerId);
    return {};
}

EmptyResult RevokeInventoryItems(Store& store, const std::string& playerId,
                                 const RevokeInventoryItemsRequest& request) {
    for (const RevokeInventoryItem& item : request.Items) {
        RequireOwn(playerId, item.PlayFabId);
        store.database.Execute("DELETE FROM inventory WHERE player = ? AND instance = ?", playerId,
                               item.ItemInstanceId);
    }
    return {};
}

EmptyResult ExecuteTrustedFunction(Store& store, const std::string& playerId, const TrustedFunctionCall& call) {
    const auto runIfNamed =
        [&]<class Request>(EmptyResult (*operation)(Store&, const std::string&, const Request&)) {
            if (call.FunctionName != Request::Function) return false;
            operation(store, playerId, FromJson<Request>(call.FunctionParameter));
            return true;
        };
    if (runIfNamed(UpdatePlayerStatistics) || runIfNamed(DeletePlayer) || runIfNamed(RevokeInventoryItems))
        return {};
    throw Refusal(Refusal::Code::InvalidParams, "There is no such function");
}

}  // namespace

void AddTrustedRoutes(Routes& routes) {
    routes.ForPlayer(ExecuteTrustedFunction);
    routes.ForOperator(UpdatePlayerStatistics, "/Server/UpdatePlayerStatistics");
    routes.ForOperator(DeletePlayer, "/Server/DeletePlayer");
}

}  // namespace quellmor
