#include <algorithm>

#include "platform/accounts/PlayerRecords.h"
#include "platform/accounts/Secrets.h"
#include "server/accounts/Routes.h"

// What the operator publishes to all players: title data and news.
namespace quellmor {
namespace {

struct SetTitleDataRequest {
    std::string Key;
    /// None removes the key.
    std::optional<std::string> Value;
    QUELLMOR_FIELDS(Key, Value)
};

struct AddNewsRequest {
    struct Result {
        std::string NewsId;
        QUELLMOR_FIELDS(NewsId)
    };

    std::string Title;
    std::string Body;
    QUELLMOR_FIELDS(Title, Body)
};

GetTitleDataRequest::Result GetTitleData(Store& store, const std::string&, const GetTitleDataRequest& request) {
    GetTitleDataRequest::Result result;
    for (auto& [key, value] : store.database.Rows<std::string, std::string>("SELECT key, value FROM title_data")) {
        if (request.Keys.empty() || std::ranges::count(request.Keys, key)) result.Data[key] = std::move(value);
    }
    return result;
}

EmptyResult SetTitleData(Store& store, const SetTitleDataRequest& request) {
    RequireLength("Key", request.Key, 1, 100);
    store.database.Execute("DELETE FROM title_data WHERE key = ?", request.Key);
    if (request.Value) store.database.Execute("INSERT INTO title_data VALUES (?, ?)", request.Key, *request.Value);
    return {};
}

GetTitleNewsRequest::Result GetTitleNews(Store& store, const std::string&, const GetTitleNewsRequest& request) {
    const int count = request.Count.value_or(10);
    RequireRange("Count", count, 1, 100);
    GetTitleNewsRequest::Result result;
    for (const auto& row : store.database.Rows<std::string, std::string, std::string, std::string>(
             "SELECT id, strftime('%Y-%m-%dT%H:%M:%fZ', time / 1000.0, 'unixepoch'), title, body FROM news "
             "ORDER BY time DESC, rowid DESC LIMIT ?",
             count)) {
        result.News.push_back(std::make_from_tuple<TitleNewsItem>(row));
    }
    return result;
}

AddNewsRequest::Result AddNews(Store& store, const AddNewsRequest& request) {
    RequireLength("Title", request.Title, 1, 2000);
    RequireLength("Body", request.Body, 1, 50'000);
    const std::string id = Secrets::RandomHex(16);
    store.database.Execute("INSERT INTO news VALUES (?, ?, ?, ?)", id, store.clock.Now(), request.Title,
                           request.Body);
    return {id};
}

}  // namespace

void AddTitleRoutes(Routes& routes) {
    routes.ForPlayer(GetTitleData);
    routes.ForPlayer(GetTitleNews);
    routes.ForOperator(SetTitleData, "/Admin/SetTitleData");
    routes.ForOperator(AddNews, "/Admin/AddNews");
}

}  // namespace quellmor
