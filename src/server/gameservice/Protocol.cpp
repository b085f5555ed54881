/*
 * Reads the loosely typed members of requests and payloads and builds the text of answers. A
 * missing member or one of the wrong kind yields an empty result instead of an exception, so
 * callers check for empty.
 */
#include "server/gameservice/Protocol.h"

#include <charconv>

namespace quellmor::GameProtocol {

// The result views text inside `request` and must not outlive it.
std::string_view RequestName(const Json& request) {
    const Json* type = request.Find("type");
    if (!type || !type->IsString()) return {};
    const std::string_view name = type->AsString();
    return name.starts_with(RequestTypePrefix) ? name.substr(RequestTypePrefix.size()) : std::string_view();
}

std::string TextOf(const Json& record, std::string_view member) {
    const Json* value = record.Find(member);
    return value && value->IsString() ? value->AsString() : std::string();
}

std::optional<int> PayloadType(const Json& payload) {
    const Json* type = payload.Find("type");
    if (!type) return std::nullopt;
    if (type->IsInteger()) {
        const std::int64_t number = type->AsInteger();
        if (!std::in_range<int>(number)) return std::nullopt;
        return static_cast<int>(number);
    }
    if (!type->IsString()) return std::nullopt;
    const std::string& text = type->AsString();
    int number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number that fits an int: "2" gives 2, while "2x", an empty text
    // and "99999999999" give nothing.
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string_view PersonalChannelOwner(std::string_view channel) {
    if (!channel.ends_with(PersonalChannelSuffix)) return {};
    // `p7:channel` has 10 characters, less 8 for the suffix, which leaves `p7`.
    return channel.substr(0, channel.size() - PersonalChannelSuffix.size());
}

std::string Answer(WebSocketMessageType type, Json::Object members) {
    members.insert(members.begin(), {"type", static_cast<int>(type)});
    return Json(std::move(members)).Text();
}

std::string AnswerTypeLast(WebSocketMessageType type, Json::Object members) {
    members.emplace_back("type", static_cast<int>(type));
    return Json(std::move(members)).Text();
}

}  // namespace quellmor::GameProtocol
