#pragma once

#include <filesystem>

#include "platform/analytics/Analytics.h"
#include "platform/base/Clock.h"

namespace quellmor {

/// Stands in for the analytics service: each event is one line of JSON appended to a file, and a line of the
/// game's log. Nothing leaves the machine.
class LogAnalytics final : public Analytics {
public:
    LogAnalytics(std::filesystem::path file, const Clock& clock) : _file(std::move(file)), _clock(clock) {}

    void ErrorEvent(AnalyticsSeverity severity, const std::string& message) override;
    void BusinessEvent(const std::string& currency, std::int32_t amount, const std::string& itemType,
                       const std::string& itemId, const std::string& cartType, const std::string& receipt) override;

    const std::filesystem::path& File() const { return _file; }

private:
    void Write(const std::string& line) const;

    std::filesystem::path _file;
    const Clock& _clock;
};

}  // namespace quellmor
