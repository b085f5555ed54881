/*
 * Turns each analytics event into a JSON object that carries the clock's time and the event's
 * name, then hands its text to Write, which logs it and appends it to the file as one line.
 * Nothing is kept between events, so the lines stand in the order of the calls.
 */
#include "platform/sandbox/LogAnalytics.h"

#include <fstream>

#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace quellmor {

void LogAnalytics::ErrorEvent(AnalyticsSeverity severity, const std::string& message) {
    Write(Json(Json::Object{{"time", _clock.Now()},
                            {"event", "error"},
                            {"severity", std::string(NameOf(severity))},
                            {"message", message}})
              .Text());
}

void LogAnalytics::BusinessEvent(const std::string& currency, std::int32_t amount, const std::string& itemType,
                                 const std::string& itemId, const std::string& cartType,
                                 const std::string& receipt) {
    Write(Json(Json::Object{{"time", _clock.Now()},
                            {"event", "business"},
                            {"currency", currency},
                            {"amount", amount},
                            {"itemType", itemType},
                            {"itemId", itemId},
                            {"cartType", cartType},
                            {"receipt", receipt}})
              .Text());
}

// A lost line must not stop a purchase, so a file that cannot be written is only a warning.
void LogAnalytics::Write(const std::string& line) const {
    Log::Info("[Analytics] {}", line);
    // Opened anew for each line in append mode, so earlier events stay and no handle is held
    // between events.
    std::ofstream out(_file, std::ios::app);
    out << line << '\n';
    // A failed open shows up here too, since the output above then leaves the stream failed.
    if (!out) Log::Warning("[Analytics] could not write to {}", _file.string());
}

}  // namespace quellmor
