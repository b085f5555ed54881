#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Diagnostics, written to standard error from any thread. A line names its source in brackets.
/// An error means a bug or broken content and fails tests; trouble from outside is a warning.
namespace quellmor::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs the action; an exception is logged and goes no further.
template <class Action>
void Catching(std::string_view source, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Error("[{}] {}", source, error.what());
    }
}

/// Keeps a copy of the lines that are logged while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// The lines of that level since they were last taken.
    std::vector<std::string> Take(Level level);

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace quellmor::Log
