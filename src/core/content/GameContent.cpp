/*
 * Loads the game's content and lets a remote record change its configuration; in both cases the
 * content checks have their say. Loading gathers the faults of the reader and of the checks and
 * throws them together. A remote record is tried on a copy and taken over when no fault turns up.
 */
#include "core/content/GameContent.h"

#include <fmt/format.h>

#include "core/content/ContentChecks.h"
#include "core/content/ContentReader.h"
#include "platform/base/Log.h"
#include "platform/json/Records.h"

namespace quellmor {

GameContent LoadContent(const std::filesystem::path& contentFolder) {
    ContentReader reader(contentFolder);
    GameContent content = reader.Read();
    std::vector<ContentFault> faults = reader.Faults();

    // Checking half-read content would bury each real fault under those that only follow from it.
    if (reader.IsComplete()) {
        const auto pictureExists = [&](const std::string& name) {
            return std::filesystem::is_regular_file(contentFolder / "art" / (name + ".svg"));
        };
        for (const ContentFault& fault : CheckContent(content.configuration, content.localization, pictureExists))
            faults.push_back(reader.Trace(fault));
    }
    if (!faults.empty()) throw ContentError(std::move(faults));
    return content;
}

bool TryApplyRemoteConfiguration(GameContent& content, std::string_view json) {
    GameConfiguration candidate = content.configuration;
    std::vector<ContentFault> faults;
    try {
        // The checks run on the whole configuration after the update, not on the record alone,
        // since its values must fit those around them.
        candidate.UpdateData(FromJsonText<GameConfigurationDto>(json));
        faults = CheckContent(candidate, content.localization);
    } catch (const JsonError& error) {
        faults = {{.path = error.Path(), .problem = error.Fault()}};
    }

    if (!faults.empty()) {
        Log::Warning("[GameContent] The remote configuration is refused: {}",
                     fmt::join(Utils::Map(faults, &ContentFault::Text), "; "));
        return false;
    }
    // Reached only without faults, so a refused record has changed nothing but the candidate.
    content.configuration.UpdateData(GameConfigurationDto::Of(candidate));
    return true;
}

}  // namespace quellmor
