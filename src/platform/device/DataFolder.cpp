/*
 * Claims a folder for one running game and derives the paths and device id kept in it. The
 * constructor creates the folder, checks that it is writable and only then takes the lock, turning
 * failures into messages that name the folder.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace quellmor {
namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    try {
        // True only when a folder was created, so one that already existed keeps its permissions.
        if (fs::create_directories(_path)) fs::permissions(_path, fs::perms::owner_all);
        if (access(_path.c_str(), W_OK) != 0) throw std::system_error(errno, std::generic_category());
        _lock.emplace(_path / "lock", O_RDWR | O_CREAT);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}. Choose another with --data.",
                                             _path.string(), error.code().message()));
    }
    // LOCK_NB makes a second game fail at once instead of waiting. The lock lasts while _lock
    // keeps its descriptor open.
    if (flock(_lock->Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format(
            "Quellmor is already running on the data folder {}. Close it, or choose another with --data.",
            _path.string()));
    }
}

fs::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and HOME decides instead.
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "quellmor";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("There is no home folder. Choose a data folder with --data.");
    return fs::path(home) / ".local/share/quellmor";
}

std::string DataFolder::DeviceId() const {
    return ReadOrCreate(_path / "device-id", [] {
        std::random_device entropy("/dev/urandom");
        return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    });
}

}  // namespace quellmor
