/*
 * Reads, lists and replaces files, mostly through raw descriptors that close themselves, with
 * errno turned into exceptions that name the path. ReplaceFile writes and syncs a draft before
 * renaming it to the target, so a half-written file never stands under the real name. ReadOrCreate
 * builds on it.
 */
#include "platform/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace quellmor {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const char* action, const fs::path& file) {
    // Saved first, because building the message below could change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("Cannot ") + action + " " + file.string());
}

void WriteSynced(const fs::path& file, std::string_view bytes) {
    const OpenFile out(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop goes on with the rest; an
        // interrupted one is tried again.
        const ssize_t written = write(out.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (fsync(out.Descriptor()) != 0) Fail("write", file);
}

fs::path ShareFolder() {
    // A program at /opt/game/bin/run yields /opt/game/share.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    const OpenFile in(file, O_RDONLY);
    std::string bytes;
    char block[16384];
    // Zero means the end of the file; an interrupted read gives -1 and goes round again.
    while (const ssize_t count = read(in.Descriptor(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes, const fs::path& previous) {
    // It lies beside the target because a rename cannot cross file systems.
    const fs::path draft = file.string() + ".new";
    WriteSynced(draft, bytes);
    if (!previous.empty() && fs::exists(file)) fs::rename(file, previous);
    fs::rename(draft, file);

    // A rename lasts through a power cut only once its folder is synced.
    const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    if (fsync(folder.Descriptor()) != 0) Fail("write", file);
}

std::string ReadOrCreate(const fs::path& file, const std::function<std::string()>& make) {
    if (!fs::exists(file) || fs::is_empty(file)) ReplaceFile(file, make());
    return ReadFile(file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

fs::path ContentFolder() {
    return ShareFolder() / "content";
}

fs::path FontFolder() {
    return ShareFolder() / "fonts";
}

OpenFile::OpenFile(const fs::path& file, int flags) : _descriptor(open(file.c_str(), flags | O_CLOEXEC, 0600)) {
    // The destructor does not run after a throwing constructor, so close never sees a negative
    // descriptor.
    if (_descriptor < 0) Fail("open", file);
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quellmor-XXXXXX";
    if (!mkdtemp(pattern.data())) Fail("create", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace quellmor
