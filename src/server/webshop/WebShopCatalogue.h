#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace quellmor {

/// What the game's catalogue sells for real money, as the web shop shows it: the item's English name and price.
struct WebShopItem {
    std::string name;
    std::string price;
};

/// The real-money items of the game's catalogue, read from its content folder ("config/shop.json" and the names
/// in "text/shop.json"), so that the shop sells only those.
class WebShopCatalogue {
public:
    /// None when the folder holds no catalogue, as for a server run without the game's content: any
    /// well-formed id is then sold. Throws, naming the file, when a catalogue is there but cannot be read.
    static std::optional<WebShopCatalogue> Load(const std::filesystem::path& contentFolder);

    /// Null for an id that is not a real-money item.
    const WebShopItem* Find(const std::string& sku) const;

private:
    std::map<std::string, WebShopItem, std::less<>> _items;
};

}  // namespace quellmor
