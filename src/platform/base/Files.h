#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Whatever fails here throws a std::system_error that names the file.
namespace quellmor {

std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, readable by its owner alone, and returns once it is on the disk.
/// With a `previous` path the replaced file is moved there.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 const std::filesystem::path& previous = {});

/// What the file holds; one that is missing or empty is first written with what `make` returns.
std::string ReadOrCreate(const std::filesystem::path& file, const std::function<std::string()>& make);

/// The files with that extension (".json") under a folder, sorted; none when the folder is missing.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// Both lie beside the running program's own folder.
std::filesystem::path ContentFolder();
std::filesystem::path FontFolder();

/// An open file descriptor that closes itself.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& file, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

/// A new empty folder that is removed, with all it holds, when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace quellmor
