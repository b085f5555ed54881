#pragma once

#include <string>

namespace quellmor {

/// What a player wrote to the developers, attached to a report.
struct UserFeedback {
    std::string contact;
    std::string comment;
    std::string name;
};

/// Where the developers hear of trouble on players' devices.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void ReportInformation(const std::string& message) = 0;
    /// Sends the message with the player's feedback attached to it.
    virtual void ReportUserFeedback(const std::string& message, const UserFeedback& feedback) = 0;
};

}  // namespace quellmor
