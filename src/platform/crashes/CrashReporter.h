#pragma once

#include <string>

namespace quellmor {

/// Where the developers hear of trouble on players' devices.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void ReportInformation(const std::string& message) = 0;
};

}  // namespace quellmor
