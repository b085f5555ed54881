/*
 * Builds the game's content from a folder of JSON files and collects faults instead of stopping at
 * the first. Read calls one reader for each kind of content; these go through WithFile or
 * WithFiles to Attempt, which turns an exception into a fault and lets the rest go on. Along the
 * way _origins maps paths within the configuration to the file and path they came from. Trace uses
 * that map to lead a fault found later in the finished configuration back to its file.
 */
#include "core/content/ContentReader.h"

#include <optional>
#include <set>
#include <system_error>

#include <fmt/core.h>

#include "core/content/FieldPath.h"
#include "core/content/Placeholders.h"
#include "core/text/Blank.h"
#include "core/util/Collections.h"
#include "platform/base/Files.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

// The member names serve as language names in the paths of faults, because ReadText walks the
// fields.
struct Translations {
    std::string en;
    std::string ru;
    QUELLMOR_FIELDS(en, ru)
};

}  // namespace

// The skills, looks and monsters come before ReadConfiguration, which reports every field without
// a recorded origin; read later, they would be reported as missing. Faults do not make this throw:
// the content returned may be partial, with the reasons in _faults.
GameContent ContentReader::Read() {
    GameContent content;
    WithFile("skills.json", [&](const std::string& file, const Json& json) {
        ReadField({file}, "skillCollection", json, content.configuration);
    });
    ReadLooks(content.configuration.looks);
    ReadMonsters(content.configuration.monsters);
    ReadConfiguration(content.configuration);
    ReadItems(content.configuration.gameInventoryCollection.items);
    ReadTexts(content.localization);
    return content;
}

ContentFault ContentReader::Trace(const ContentFault& fault) const {
    // Cuts the path from its end until a recorded origin matches, so the closest one wins. For
    // \"/looks/knight/scale\" the second try, \"/looks/knight\", finds looks/knight.json, and the
    // rest, \"/scale\", becomes the path in that file. The path must start with a slash, so that
    // the last cut leaves it empty and ends the loop.
    for (std::string head = fault.path; !head.empty(); head.resize(head.rfind('/'))) {
        if (const auto origin = _origins.find(head); origin != _origins.end())
            return {origin->second.file, origin->second.path + fault.path.substr(head.size()), fault.problem};
    }
    return fault;
}

void ContentReader::ReadConfiguration(GameConfiguration& configuration) {
    WithFiles("config", [&](const std::string& file, const Json& json) {
        for (const auto& [name, value] : json.AsObject()) ReadField({file, "/" + name}, name, value, configuration);
    });

    // A field that seems to be missing may be in what could not be read.
    if (!_complete) return;
    ForEachField(configuration, [this](std::string_view name, const auto&) {
        const std::string path = fmt::format("/{}", name);
        if (_origins.contains(path)) return;
        _faults.push_back({"config", path, "no file gives this field"});
        _complete = false;
    });
}

void ContentReader::ReadField(const Place& place, const std::string& name, const Json& json,
                              GameConfiguration& configuration) {
    Attempt(place, [&] {
        // When the name is already there, emplace keeps the earlier place and returns it, so the
        // message can name the first file and the value read first stays.
        const auto [origin, isFirst] = _origins.emplace("/" + name, place);
        if (!isFirst) throw JsonError("the field is also given in " + origin->second.file);

        bool known = false;
        // The fields differ in type, so the name is compared with each in turn and the JSON is
        // read into the one that matches.
        ForEachField(configuration, [&](std::string_view fieldName, auto& field) {
            if (fieldName != name) return;
            known = true;
            ReadJson(json, field, JsonStyle::Content);
        });
        if (!known) throw JsonError("unknown field");
    });
}

void ContentReader::ReadItems(Items& items) {
    _origins.emplace(CataloguePath, Place{"items"});
    WithFiles("items", [&](const std::string& file, const Json& json) {
        std::size_t index = 0;
        for (const Json& record : json.AsArray()) {
            // The index counts every record of the file, while the items hold only those that
            // could be read. If the second of three records in the first file fails, record 2
            // becomes item 1, and the origin stored below keeps that link. It is stored after
            // push_back, when the size minus one is this item's position.
            const Place place{file, fmt::format("/{}", index++)};
            Attempt(place, [&] {
                items.push_back(std::make_shared<Item>(FromJson<Item>(record, JsonStyle::Content)));
                _origins.emplace(fmt::format("{}/{}", CataloguePath, items.size() - 1), place);
            });
        }
    });
}

void ContentReader::ReadLooks(CharacterLooks& looks) {
    _origins.emplace("/looks", Place{"looks"});
    WithFiles("looks", [&](const std::string& file, const Json& json) {
        // The file name without its extension is the name of the look, which characterTemplates
        // refers to.
        const std::string name = std::filesystem::path(file).stem().string();
        looks.emplace(name, FromJson<CharacterLook>(json, JsonStyle::Content));
        _origins.emplace("/looks/" + name, Place{file});
    });
}

void ContentReader::ReadTexts(Localization& localization) {
    // Keys must be unique across all text files. They are not configuration fields, so their files
    // are kept here and not in _origins.
    std::map<std::string, std::string> fileOfKey;
    WithFiles("text", [&](const std::string& file, const Json& json) {
        for (const auto& [key, value] : json.AsObject()) {
            const Place place{file, "/" + key};
            Attempt(place, [&] {
                const auto [first, isFirst] = fileOfKey.emplace(key, file);
                if (!isFirst) throw JsonError("the key is also given in " + first->second);
                localization.entries.push_back(ReadText(place, key, value));
            });
        }
    });
}

LocalizedItem ContentReader::ReadText(const Place& place, const std::string& key, const Json& json) {
    const auto texts = FromJson<Translations>(json, JsonStyle::Content);

    // Stays unset until a language has a sound text, which tells \"nothing to compare with yet\"
    // from a text without placeholders, an empty set. If en uses 0 and 1 but ru only 0, the fault
    // falls on ru.
    std::optional<std::set<int>> expected;
    ForEachField(texts, [&](std::string_view language, const std::string& text) {
        // Records the problem without throwing, so the other language is still checked and the
        // entry is still added.
        const auto report = [&](std::string problem) {
            _faults.push_back({place.file, fmt::format("{}/{}", place.path, language), std::move(problem)});
        };
        if (Utils::IsEmpty(text)) return report("the text is missing");

        const std::optional<std::set<int>> placeholders = PlaceholdersOf(text);
        if (!placeholders) return report("a placeholder is malformed");
        if (expected && placeholders != expected) return report("the placeholders differ between the languages");
        expected = placeholders;
    });
    return {key, {{Language::En, texts.en}, {Language::Ru, texts.ru}}};
}

void ContentReader::ReadMonsters(MonsterRigs& monsters) {
    _origins.emplace("/monsters", Place{"monsters"});
    WithFiles("monsters", [&](const std::string& file, const Json& json) {
        const std::string name = std::filesystem::path(file).stem().string();
        auto rig = FromJson<MonsterRig>(json, JsonStyle::Content);
        // Animations are checked where they are loaded; here only that the monster's is there.
        if (!std::filesystem::is_regular_file(_folder / "animations" / (rig.animation + ".json")))
            throw JsonError(fmt::format("there is no animation \"{}\"", rig.animation), "/animation");
        monsters.emplace(name, std::move(rig));
        _origins.emplace("/monsters/" + name, Place{file});
    });
}

void ContentReader::WithFile(const std::string& file, const FileAction& read) {
    Attempt({file}, [&] { read(file, Json::Parse(ReadFile(_folder / file))); });
}

void ContentReader::WithFiles(const std::string& subfolder, const FileAction& read) {
    // Catches a folder that cannot be listed or is empty. Each file has an Attempt of its own
    // inside WithFile, so a bad one does not keep the others from being read.
    Attempt({subfolder}, [&] {
        const std::vector<std::filesystem::path> files = ListFiles(_folder / subfolder, ".json");
        if (files.empty()) throw JsonError("there is no JSON file in this folder");
        for (const std::filesystem::path& file : files)
            WithFile(file.lexically_relative(_folder).generic_string(), read);
    });
}

void ContentReader::Attempt(const Place& place, const std::function<void()>& read) {
    try {
        // Success leaves here; only a caught error gets to the end, where _complete is cleared.
        // Exceptions of other types pass through to the caller.
        return read();
    } catch (const JsonError& error) {
        _faults.push_back({place.file, place.path + error.Path(), error.Fault()});
    } catch (const std::system_error& error) {
        _faults.push_back({place.file, place.path, error.code().message()});
    }
    _complete = false;
}

}  // namespace quellmor
