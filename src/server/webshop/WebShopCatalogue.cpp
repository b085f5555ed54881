/*
 * Reads the shop's JSON once and keeps a map from item id to display name and formatted price.
 * Entries that are not objects, lack the real-money tag or have no text id are skipped, while a
 * file without the item list is an error. Lookups then work on the map alone.
 */
#include "server/webshop/WebShopCatalogue.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/json/Json.h"

namespace quellmor {
namespace {

// The try covers the whole body. Only a JSON error gets the file's name added here; whatever else
// reading throws passes through unchanged.
Json ReadJson(const std::filesystem::path& file) try {
    return Json::Parse(ReadFile(file));
} catch (const JsonError& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

bool SoldForMoney(const Json& item) {
    const Json& tags = item["tags"];
    return tags.IsArray() && std::ranges::any_of(tags.AsArray(), [](const Json& tag) {
               return tag.IsString() && tag.AsString() == "RealCurrencyItem";
           });
}

std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : std::string();
}

}  // namespace

std::optional<WebShopCatalogue> WebShopCatalogue::Load(const std::filesystem::path& contentFolder) {
    const std::filesystem::path shopFile = contentFolder / "config" / "shop.json";
    if (contentFolder.empty() || !std::filesystem::exists(shopFile)) return std::nullopt;
    const Json shop = ReadJson(shopFile);
    const std::filesystem::path textFile = contentFolder / "text" / "shop.json";
    // The texts are optional: without their file an empty object stands in.
    const Json texts = std::filesystem::exists(textFile) ? ReadJson(textFile) : Json(Json::Object{});

    WebShopCatalogue catalogue;
    const Json& items = shop["catalogItemCollection"]["items"];
    if (!items.IsArray()) throw std::runtime_error(shopFile.string() + ": no catalogItemCollection.items");
    for (const Json& item : items.AsArray()) {
        if (!item.IsObject() || !SoldForMoney(item) || !item["id"].IsString()) continue;
        const std::string key = TextOf(item["localizedNameKey"]);
        const std::string name = key.empty() ? "" : TextOf(texts[key]["en"]);
        const double price = item["currencyPrice"].IsNumber() ? item["currencyPrice"].AsNumber() : 0;
        // A currency of USD and a price of 4.5 give "USD 4.50"; a price that is not a number shows
        // as 0.00. An empty name gives way to the id, and of two items with the same id the later
        // one wins.
        catalogue._items[item["id"].AsString()] = {name.empty() ? item["id"].AsString() : name,
                                                   fmt::format("{} {:.2f}", TextOf(item["currency"]), price)};
    }
    return catalogue;
}

// The pointer leads into the catalogue's own map, so it must not outlive the catalogue.
const WebShopItem* WebShopCatalogue::Find(const std::string& sku) const {
    const auto found = _items.find(sku);
    return found == _items.end() ? nullptr : &found->second;
}

}  // namespace quellmor
