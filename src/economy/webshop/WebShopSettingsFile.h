#pragma once

#include <filesystem>

#include "economy/shop/PurchaseServices.h"

namespace quellmor {

/// content/webshop.json. Throws, naming the file, when it cannot be read.
WebShopSettings LoadWebShopSettings(const std::filesystem::path& file);

}  // namespace quellmor
