#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Reflect.h"

namespace quellmor {

QUELLMOR_ENUM(AnalyticsSeverity, Debug, Info, Warning, Error, Critical);

/// Where the game reports what its players do and what went wrong for them.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void ErrorEvent(AnalyticsSeverity severity, const std::string& message) = 0;
    /// A sale in the store: the amount is in hundredths of the currency.
    virtual void BusinessEvent(const std::string& currency, std::int32_t amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType,
                               const std::string& receipt) = 0;
};

}  // namespace quellmor
