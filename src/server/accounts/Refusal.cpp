#include "server/accounts/Refusal.h"

#include <fmt/core.h>

#include "platform/base/Utf8.h"

namespace quellmor {

void RequireLength(std::string_view field, std::string_view text, std::size_t least, std::size_t most) {
    const std::size_t length = Utf8::Decode(text).size();
    if (length >= least && length <= most) return;
    throw Refusal(Refusal::Code::InvalidParams, fmt::format("{} needs {} to {} characters", field, least, most));
}

void RequireRange(std::string_view field, long number, long least, long most) {
    if (number >= least && number <= most) return;
    throw Refusal(Refusal::Code::InvalidParams, fmt::format("{} must be from {} to {}", field, least, most));
}

}  // namespace quellmor
