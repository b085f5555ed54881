/*
 * Sends log lines through one spdlog logger to a shared set of sinks, with standard error as the
 * first. A Capture adds its own sink to that set for as long as it exists, and that sink keeps the
 * lines by level until Take hands them over.
 */
#include "platform/base/Log.h"

#include <map>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace quellmor::Log {
namespace {

spdlog::level::level_enum Translate(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

struct Output {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger logger{"", sinks};

    Output() {
        sinks->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T.%e %^%l%$ %v");
    }
};

Output& TheOutput() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static Output output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view line) {
    TheOutput().logger.log(Translate(level), line);
}

class Capture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> Take(Level level) {
        const std::lock_guard lock(mutex_);
        // Leaves an empty list behind, so each line is handed out once.
        return std::exchange(_lines[Translate(level)], {});
    }

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        // The base class holds mutex_ during this call, the same one that Take locks. The text is
        // copied because the message only views it.
        _lines[message.level].emplace_back(message.payload.data(), message.payload.size());
    }
    void flush_() override {}

    std::map<spdlog::level::level_enum, std::vector<std::string>> _lines;
};

Capture::Capture() : _sink(std::make_shared<Sink>()) {
    TheOutput().sinks->add_sink(_sink);
}

Capture::~Capture() {
    TheOutput().sinks->remove_sink(_sink);
}

std::vector<std::string> Capture::Take(Level level) {
    return _sink->Take(level);
}

}  // namespace quellmor::Log
