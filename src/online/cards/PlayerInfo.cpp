#include "online/cards/PlayerInfo.h"

#include "platform/base/Utf8.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

/// A member that must be of its kind when it is there; a missing one reads as zero, as on the wire.
template <class T>
bool ReadMember(const Json& card, std::string_view name, T& field) {
    const Json* member = card.Find(name);
    if (!member || member->IsNull()) return true;
    try {
        ReadJson(*member, field, JsonStyle::Wire);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

/// The stats that this game knows; one it cannot read is left out.
std::vector<ItemStatDto> ReadStats(const Json* stats) {
    std::vector<ItemStatDto> known;
    if (!stats || !stats->IsArray()) return known;
    for (const Json& entry : stats->AsArray()) {
        try {
            known.push_back(FromJson<ItemStatDto>(entry));
        } catch (const JsonError&) {
        }
    }
    return known;
}

std::vector<std::string> ReadEquipments(const Json* equipments) {
    std::vector<std::string> ids;
    if (!equipments || !equipments->IsArray()) return ids;
    for (const Json& id : equipments->AsArray()) {
        if (id.IsString() && !id.AsString().empty()) ids.push_back(id.AsString());
    }
    return ids;
}

}  // namespace

std::optional<PlayerInfo> ReadPlayerInfo(const Json& data) {
    Json parsed;
    if (data.IsString()) {
        try {
            parsed = Json::Parse(data.AsString());
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }
    const Json& card = data.IsString() ? parsed : data;
    if (!card.IsObject()) return std::nullopt;

    PlayerInfo info;
    if (!ReadMember(card, "playFabId", info.playFabId) || info.playFabId.empty()) return std::nullopt;
    if (!ReadMember(card, "displayName", info.displayName) || !ReadMember(card, "stage", info.stage) ||
        !ReadMember(card, "level", info.level))
        return std::nullopt;
    // A look that this game lacks is drawn as the first one.
    if (!ReadMember(card, "gender", info.gender)) info.gender = PlayerGender::Male;
    info.stats = ReadStats(card.Find("stats"));
    info.equipments = ReadEquipments(card.Find("equipments"));
    return info;
}

Json WritePlayerInfo(const PlayerInfo& card) {
    return Json::Parse(ToJsonText(card));
}

std::string ShownName(std::string_view name) {
    std::u32string letters = Utf8::Decode(name);
    if (letters.size() <= ShownNameLength) return std::string(name);
    letters.resize(ShownNameLength - 1);
    letters.push_back(U'…');
    return Utf8::Encode(letters);
}

}  // namespace quellmor
