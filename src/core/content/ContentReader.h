#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/content/GameContent.h"
#include "platform/json/Json.h"

namespace quellmor {

/// Merges the files of a content folder into one configuration and one text table. It goes on past a fault to
/// find the others, and remembers which file each value came from.
class ContentReader {
public:
    explicit ContentReader(std::filesystem::path folder) : _folder(std::move(folder)) {}

    GameContent Read();

    const std::vector<ContentFault>& Faults() const { return _faults; }
    /// False when a file, a field or a record could not be read.
    bool IsComplete() const { return _complete; }
    /// Turns a fault at a path of the merged configuration into one at a path of a file.
    ContentFault Trace(const ContentFault& fault) const;

private:
    struct Place {
        std::string file;
        std::string path;
    };

    void ReadConfiguration(GameConfiguration& configuration);
    void ReadField(const Place& place, const std::string& name, const Json& json, GameConfiguration& configuration);
    void ReadItems(Items& items);
    void ReadLooks(CharacterLooks& looks);
    void ReadTexts(Localization& localization);
    void ReadMonsters(MonsterRigs& monsters);
    LocalizedItem ReadText(const Place& place, const std::string& key, const Json& json);

    using FileAction = std::function<void(const std::string& file, const Json& json)>;
    void WithFile(const std::string& file, const FileAction& read);
    void WithFiles(const std::string& subfolder, const FileAction& read);
    /// Notes what the action throws as a fault under the place.
    void Attempt(const Place& place, const std::function<void()>& read);

    std::filesystem::path _folder;
    /// By the value's path in the merged configuration.
    std::map<std::string, Place> _origins;
    std::vector<ContentFault> _faults;
    bool _complete = true;
};

}  // namespace quellmor
