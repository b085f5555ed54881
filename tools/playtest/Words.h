#pragma once

#include <optional>
#include <string_view>

namespace quellmor {

/// One line of a script, read from the front. A "#" at the start of a word begins a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool Empty() const { return _rest.empty(); }
    std::string_view Word();
    double Number(std::optional<double> fallback = {});
    /// All that is left, spaces included.
    std::string_view Rest();

private:
    std::string_view _rest;
};

}  // namespace quellmor
