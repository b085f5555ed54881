/*
 * Loads the store's products and checks them in two stages. A file that fails to load ends at once
 * with a single fault. One that loads has its own faults, missing currencies and missing products
 * gathered first and thrown together, so one run reports them all; the catalogue is returned only
 * if there are none.
 */
#include "economy/store/StoreCatalogue.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/content/ContentError.h"

namespace quellmor {
namespace {

constexpr const char* File = "store.json";
constexpr std::string_view RequiredCurrencies[] = {"USD", "RUB"};

}  // namespace

SandboxStoreCatalogue LoadStoreCatalogue(const std::filesystem::path& contentFolder,
                                         const CatalogItemCollection& shop) {
    SandboxStoreCatalogue catalogue;
    try {
        catalogue = SandboxStoreCatalogue::Load(contentFolder / File);
    } catch (const std::exception& error) {
        throw ContentError(std::vector<ContentFault>{{.file = File, .problem = error.what()}});
    }

    std::vector<ContentFault> faults;
    const auto fault = [&faults](std::string path, std::string problem) {
        faults.push_back({.file = File, .path = std::move(path), .problem = std::move(problem)});
    };
    for (const std::string& text : catalogue.Faults()) {
        // The first colon and space part the path from the problem: "/a/b: is empty" gives "/a/b"
        // and "is empty".
        const std::size_t colon = text.find(": ");
        fault(text.substr(0, colon), text.substr(colon + 2));
    }
    // Looks at the catalogue's list of currencies, not at the prices of single products.
    for (const std::string_view code : RequiredCurrencies) {
        if (std::ranges::find(catalogue.currencies, code, &SandboxCurrency::code) == catalogue.currencies.end())
            fault("/currencies", fmt::format("the store must sell in {}", code));
    }
    // The check runs one way: a store product that the shop does not map is no fault here.
    for (const StoreIdEntry& mapping : shop.googlePlayProductIdMapping) {
        if (std::ranges::find(catalogue.products, mapping.storeId, &SandboxProduct::storeId) ==
            catalogue.products.end())
            fault("/products",
                  fmt::format("no product {}, which the shop sells as {}", mapping.storeId, mapping.catalogItemId));
    }
    if (!faults.empty()) throw ContentError(std::move(faults));
    return catalogue;
}

}  // namespace quellmor
