/*
 * Turns the arena file into an ArenaContent that is handed out only after its checks pass.
 * LoadArenaContent parses first, then collects the faults of both arenas and of the crystal in one
 * list, so that a single ContentError can name several mistakes.
 */
#include "arena/match/ArenaContent.h"

#include <fmt/core.h>

#include "core/content/ContentError.h"
#include "platform/base/Files.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

constexpr const char* File = "arenas.json";

void Check(const ArenaDefinition& arena, const std::string& path, std::vector<ContentFault>& faults) {
    const BattleDefinition& definition = arena.definition;
    if (definition.teamsCount < 2 || definition.playersCountPerTeam < 1 || definition.RoomSize() > 255)
        faults.push_back({.file = File,
                          .path = path + "/definition",
                          .problem = "a room holds two teams or more, of one player or more, and 255 at most"});
    // No early return precedes this, so one arena can report a bad room and a bad length together.
    if (arena.matchMaxTime <= 0)
        faults.push_back({.file = File, .path = path + "/matchMaxTime", .problem = "a match needs a length"});
}

}  // namespace

ArenaContent LoadArenaContent(const std::filesystem::path& contentFolder) {
    ArenaContent content;
    try {
        content = FromJsonText<ArenaContent>(ReadFile(contentFolder / File), JsonStyle::Content);
    } catch (const std::exception& error) {
        // A failure to read or parse ends the load at once with a single fault, since there are no
        // values to check.
        throw ContentError(std::vector<ContentFault>{{.file = File, .problem = error.what()}});
    }
    std::vector<ContentFault> faults;
    Check(content.duel, "/duel", faults);
    Check(content.controlPoint, "/controlPoint", faults);
    // ArenaContent::Of chooses an entry by type, so each entry must carry the type it is chosen
    // for.
    if (content.duel.definition.type != BattleType::DuelScene)
        faults.push_back({.file = File, .path = "/duel/definition/type", .problem = "must be DuelScene"});
    if (content.controlPoint.definition.type != BattleType::ControlPointScene)
        faults.push_back(
            {.file = File, .path = "/controlPoint/definition/type", .problem = "must be ControlPointScene"});
    // The negated comparison also refuses NaN; a kill may pay 0.
    if (!(content.incomePerSecond > 0) || content.incomePerKill < 0)
        faults.push_back({.file = File, .problem = "the crystal pays a positive income and no negative kill"});
    if (!faults.empty()) throw ContentError(std::move(faults));
    return content;
}

}  // namespace quellmor
