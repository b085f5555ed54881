#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "platform/accounts/PlayerRecords.h"
#include "platform/accounts/Secrets.h"
#include "server/accounts/GrantBatches.h"
#include "server/accounts/Routes.h"

// What is private to a player and the operator: user data, granted items and events.
namespace quellmor {
namespace {

// These keep all of a player's data small enough for one answer.
constexpr std::int64_t MaxKeys = 100;
constexpr std::int64_t MaxBytes = 4 << 20;

struct GrantItemsRequest {
    struct Result {
        std::vector<ItemInstance> ItemGrantResults;
        QUELLMOR_FIELDS(ItemGrantResults)
    };

    std::vector<std::string> ItemIds;
    /// How many of each; the game takes none as one.
    std::optional<int> RemainingUses;
    QUELLMOR_FIELDS(ItemIds, RemainingUses)
};

/// Adds one new batch to the player's "GrantItems".
struct AddGrantItemsRequest {
    struct Result {
        /// How many batches the record now holds, received ones included.
        int Batches = 0;
        QUELLMOR_FIELDS(Batches)
    };

    Json GrantItems;
    QUELLMOR_FIELDS(GrantItems)
};

GetUserDataRequest::Result GetUserData(Store& store, const std::string& playerId,
                                       const GetUserDataRequest& request) {
    Database& database = store.database;
    GetUserDataRequest::Result result;
    result.DataVersion = *database.Value<std::uint32_t>("SELECT data_version FROM players WHERE id = ?", playerId);
    for (auto& [key, value] :
         database.Rows<std::string, std::string>("SELECT key, value FROM user_data WHERE player = ?", playerId)) {
        if (request.Keys.empty() || std::ranges::count(request.Keys, key)) result.Data[key] = {std::move(value)};
    }
    return result;
}

std::optional<std::string> StoredValue(Store& store, const std::string& playerId, std::string_view key) {
    return store.database.Value<std::string>("SELECT value FROM user_data WHERE player = ? AND key = ?", playerId,
                                             key);
}

void CheckKeys(const std::map<std::string, std::string>& data) {
    RequireRange("The number of keys", std::ssize(data), 1, MaxKeys);
    for (const auto& entry : data) RequireLength("A key", entry.first, 1, 100);
}

UpdateUserDataRequest::Result WriteUserData(Store& store, const std::string& playerId,
                                            const std::map<std::string, std::string>& data) {
    Database& database = store.database;
    for (const auto& [key, value] : data) {
        database.Execute(
            "INSERT INTO user_data VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET bytes = ?3, value = ?4",
            playerId, key, std::ssize(value), value);
    }

    const auto [keys, bytes] = *database.Row<std::int64_t, std::int64_t>(
        "SELECT count(*), sum(bytes) FROM user_data WHERE player = ?", playerId);
    if (keys > MaxKeys || bytes > MaxBytes)
        throw Refusal(Refusal::Code::DataLengthExceeded, "The player's data would grow too large");

    return {*database.Value<std::uint32_t>(
        "UPDATE players SET data_version = data_version + 1 WHERE id = ? RETURNING data_version", playerId)};
}

/// The operator's write, which replaces each entry whole.
UpdateUserDataRequest::Result UpdateUserData(Store& store, const std::string& playerId,
                                             const UpdateUserDataRequest& request) {
    CheckKeys(request.Data);
    return WriteUserData(store, playerId, request.Data);
}

/// The player's own write. Of "GrantItems" it takes only the marks of received batches.
UpdateUserDataRequest::Result UpdateOwnUserData(Store& store, const std::string& playerId,
                                                const UpdateUserDataRequest& request) {
    CheckKeys(request.Data);
    std::map<std::string, std::string> data = request.Data;
    if (const auto batches = data.find(std::string(GrantBatches::Key)); batches != data.end()) {
        if (auto merged =
                GrantBatches::MarkedReceived(StoredValue(store, playerId, GrantBatches::Key), batches->second)) {
            batches->second = std::move(*merged);
        } else {
            data.erase(batches);
        }
    }
    return WriteUserData(store, playerId, data);
}

AddGrantItemsRequest::Result AddGrantItems(Store& store, const std::string& playerId,
                                           const AddGrantItemsRequest& request) {
    std::string record =
        GrantBatches::Appended(StoredValue(store, playerId, GrantBatches::Key), request.GrantItems);
    WriteUserData(store, playerId, {{std::string(GrantBatches::Key), record}});
    return {static_cast<int>(Json::Parse(record)["grantItemStates"].AsArray().size())};
}

/// The catalogue is the game's, so here an item's class is simply its id.
GetUserInventoryRequest::Result GetUserInventory(Store& store, const std::string& playerId,
                                                 const GetUserInventoryRequest&) {
    GetUserInventoryRequest::Result result;
    for (const auto& [instance, item, uses] : store.database.Rows<std::string, std::string, std::optional<int>>(
             "SELECT instance, item, uses FROM inventory WHERE player = ? ORDER BY rowid", playerId)) {
        result.Inventory.push_back({instance, item, item, uses});
    }
    return result;
}

GrantItemsRequest::Result GrantItems(Store& store, const std::string& playerId, const GrantItemsRequest& request) {
    RequireRange("The number of ItemIds", std::ssize(request.ItemIds), 1, 100);
    RequireRange("RemainingUses", request.RemainingUses.value_or(1), 1, std::numeric_limits<int>::max());
    GrantItemsRequest::Result result;
    for (const std::string& item : request.ItemIds) {
        RequireLength("An item id", item, 1, 100);
        const std::string instance = Secrets::RandomHex(8);
        store.database.Execute("INSERT INTO inventory VALUES (?, ?, ?, ?)", playerId, instance, item,
                               request.RemainingUses);
        result.ItemGrantResults.push_back({instance, item, item, request.RemainingUses});
    }
    return result;
}

WritePlayerEventRequest::Result WritePlayerEvent(Store& store, const std::string& playerId,
                                                 const WritePlayerEventRequest& request) {
    RequireLength("EventName", request.EventName, 1, 100);
    const std::string id = Secrets::RandomHex(16);
    store.database.Execute("INSERT INTO events VALUES (?, ?, ?, ?, ?)", id, playerId, store.clock.Now(),
                           request.EventName, request.Body.Text());
    return {id};
}

}  // namespace

void AddPlayerDataRoutes(Routes& routes) {
    routes.ForPlayer(GetUserData);
    routes.ForPlayer(UpdateOwnUserData);
    routes.ForPlayer(GetUserInventory);
    routes.ForPlayer(WritePlayerEvent);
    routes.ForOperator(GetUserData, "/Server/GetUserData");
    routes.ForOperator(UpdateUserData, "/Server/UpdateUserData");
    routes.ForOperator(AddGrantItems, "/Server/AddGrantItems");
    routes.ForOperator(GrantItems, "/Server/GrantItemsToUser");
}

}  // namespace quellmor
