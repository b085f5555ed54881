/*
 * Turns the loosely typed values of a channel payload into an event kind or plain text, giving
 * none for what it cannot read.
 */
#include "online/feed/ChannelEvents.h"

#include <charconv>
#include <cstdint>

namespace quellmor {

std::optional<GlobalEventType> ChannelEventType(const Json& payload) {
    const Json* type = payload.Find(GameServiceConst::Type);
    if (!type) return std::nullopt;
    const std::string text = PayloadText(*type);
    std::int32_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "7x" stops early and is refused, as is a number too large
    // for 32 bits.
    if (fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    const auto kind = static_cast<GlobalEventType>(number);
    if (NameOf(kind).empty()) return std::nullopt;
    return kind;
}

std::string PayloadText(const Json& value) {
    return value.IsString() ? value.AsString() : value.Text();
}

}  // namespace quellmor
