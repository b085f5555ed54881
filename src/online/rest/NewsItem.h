#pragma once

#include <cstdint>
#include <string>

#include "core/text/Localization.h"

namespace quellmor {

/// One entry of the title news, as the news window shows it.
struct NewsItem {
    std::string newsId;
    /// Unix milliseconds.
    std::int64_t timestamp = 0;
    LocalizedItem title;
    LocalizedItem body;
};

}  // namespace quellmor
