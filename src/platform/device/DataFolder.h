#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/Files.h"

namespace quellmor {

/// The folder that holds one player's files, locked against a second copy of the game for as long as this lives.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws, in words meant for the player, when it cannot be used.
    explicit DataFolder(std::filesystem::path path);

    /// Where the desktop's conventions put it.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path PreferencesFile() const { return _path / "preferences.json"; }

    /// A random id, made on first use. It is a guest's only credential, so it has a file of its own and
    /// outlives a wipe of the preferences.
    std::string DeviceId() const;

private:
    std::filesystem::path _path;
    std::optional<OpenFile> _lock;
};

}  // namespace quellmor
