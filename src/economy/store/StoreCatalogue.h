#pragma once

#include <filesystem>

#include "core/shop/CatalogItemCollection.h"
#include "platform/sandbox/SandboxStore.h"

namespace quellmor {

/// Reads content/store.json, the sandbox store's products, and checks it against the shop: every product that
/// the shop maps to must be there, priced in dollars and roubles at least. Throws a ContentError that lists the
/// faults.
SandboxStoreCatalogue LoadStoreCatalogue(const std::filesystem::path& contentFolder,
                                         const CatalogItemCollection& shop);

}  // namespace quellmor
