#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace quellmor {

/// The device's small key-value store. Changes stay in memory until Save, which replaces the file in one step
/// and keeps the copy it replaced; that copy is read when the file is missing or damaged.
class Preferences {
public:
    /// A store that lives in memory only.
    Preferences() = default;
    /// Throws when stored preferences exist and no copy of them can be read, so that they are never overwritten.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    void DeleteKey(std::string_view key);
    /// The next Save also removes the previous copy, so that nothing deleted can come back.
    void DeleteAll();

    /// Returns once the changes are on the disk. When they cannot be written it logs a warning and returns
    /// false, and they stay pending.
    bool Save();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    std::filesystem::path PreviousCopy() const { return _file.string() + ".previous"; }
    bool TryRead(const std::filesystem::path& file);

    std::filesystem::path _file;
    Values _values;
    bool _changed = false;
    bool _wiped = false;
    bool _fileIsSound = true;
};

}  // namespace quellmor
