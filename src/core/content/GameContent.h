#pragma once

#include <filesystem>
#include <string_view>

#include "core/config/GameConfiguration.h"
#include "core/content/ContentError.h"
#include "core/text/Localization.h"

namespace quellmor {

/// All that the game reads from the JSON files of its content folder.
struct GameContent {
    GameConfiguration configuration;
    Localization localization;
};

/// Reads and checks the folder. Throws a ContentError that lists the faults.
GameContent LoadContent(const std::filesystem::path& contentFolder);

/// Takes over a GameConfigurationDto record. One that does not parse, or that would leave the content with a
/// fault, changes nothing and is reported with a warning.
bool TryApplyRemoteConfiguration(GameContent& content, std::string_view json);

}  // namespace quellmor
