/*
 * Keeps preferences as text in a map, loaded once at construction and written back by Save.
 * Numbers are turned into text on the way in and parsed on the way out. Three flags steer Save:
 * whether anything changed, whether everything was wiped, and whether the file on disk is fit to
 * become the previous copy.
 */
#include "platform/device/Preferences.h"

#include <charconv>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace fs = std::filesystem;
namespace {

template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
    // from_chars leaves fallback untouched when no number can be read or it is out of range; "12x"
    // reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

}  // namespace

Preferences::Preferences(fs::path file) : _file(std::move(file)) {
    if (!fs::exists(_file) && !fs::exists(PreviousCopy())) return;
    // False also when only the previous copy exists, which is then read in its place.
    _fileIsSound = TryRead(_file);
    if (!_fileIsSound && !TryRead(PreviousCopy())) {
        throw std::runtime_error(
            fmt::format("{} is damaged. Restore it, or move it away to start afresh.", _file.string()));
    }
}

bool Preferences::TryRead(const fs::path& file) {
    try {
        _values = FromJsonText<Values>(ReadFile(file), JsonStyle::Content);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("[Preferences] {} is unreadable: {}", file.string(), error.what());
        return false;
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? std::string(fallback) : entry->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseOr(GetString(key), fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ParseOr(GetString(key), fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
    _changed = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, ToJsonText(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, ToJsonText(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key must not clear a change that is already pending, hence |=.
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _values.clear();
    _changed = _wiped = true;
}

bool Preferences::Save() {
    if (!_changed || _file.empty()) return true;
    try {
        // A damaged file must not replace the good previous copy that the values were recovered
        // from.
        const bool keepReplaced = _fileIsSound && !_wiped;
        ReplaceFile(_file, ToJsonText(_values), keepReplaced ? PreviousCopy() : fs::path());
        // Removed only after the new file is written, so a failed write leaves the old copy in
        // place.
        if (_wiped) fs::remove(PreviousCopy());
    } catch (const std::system_error& error) {
        Log::Warning("[Preferences] {}", error.what());
        return false;
    }
    // Reached only on success; after a failure the flags stand and the next Save tries again.
    _fileIsSound = true;
    _changed = _wiped = false;
    return true;
}

}  // namespace quellmor
