/*
 * Checks that the content loader finds mistakes in the game's data files and names the file and
 * place of each. The tests copy the shipped content into a temporary folder, damage the copy, and
 * compare the faults that LoadContent throws with the expected ones. The remote configuration
 * tests work the other way round: they load the shipped content once per test, turn its
 * configuration into a record, change that record, and try to apply it. Both halves use Edited()
 * to change one place in a JSON document.
 */
#include <gmock/gmock.h>

#include "core/content/GameContent.h"
#include "core/util/Collections.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// The document with the value at the path replaced or added, or removed when the new value is empty.
std::string Edited(std::string_view document, std::string_view path, std::string_view value) {
    Json json = Json::Parse(document);
    // The path is split at its last slash: "/defaultPlayerStats/luck" gives the parent
    // "/defaultPlayerStats" and the step "luck". For "/expB" the parent path is empty, which means
    // the whole document. The parent has to exist already.
    const std::size_t slash = path.rfind('/');
    // The pointer is read-only, but the document it leads into is a local value that may be
    // changed.
    Json& parent = const_cast<Json&>(*json.AtPointer(path.substr(0, slash)));
    const std::string step(path.substr(slash + 1));

    if (parent.IsArray()) {
        // Erasing returns the position of the element that followed, so the new value goes in at
        // the same index. The step must be the index of an existing element; a list cannot be
        // extended this way.
        const auto next = parent.AsArray().erase(parent.AsArray().begin() + std::stoi(step));
        if (!value.empty()) parent.AsArray().insert(next, Json::Parse(value));
    } else if (value.empty()) {
        std::erase_if(parent.AsObject(), [&](const auto& member) { return member.first == step; });
    } else {
        // Replaces the member if it is there and adds it otherwise, which is how the cases bring
        // in unknown fields.
        parent.Set(step, Json::Parse(value));
    }
    return json.Text();
}

/// A copy of the shipped content that a test may break.
class ContentCopy {
public:
    ContentCopy() {
        const fs::path shipped = ContentFolder();
        // These are real copies because the tests edit them.
        for (const char* name : {"config", "items", "text", "skills.json", "looks", "monsters"})
            fs::copy(shipped / name, Path(name), fs::copy_options::recursive);
        // Pictures and animations are only read, so links will do. A write through either link
        // would change the shipped files.
        fs::create_directory_symlink(shipped / "art", Path("art"));
        fs::create_directory_symlink(shipped / "animations", Path("animations"));
    }

    fs::path Path(std::string_view file) const { return _folder.Path() / file; }

    void Edit(std::string_view file, std::string_view path, std::string_view value) const {
        ReplaceFile(Path(file), Edited(ReadFile(Path(file)), path, value));
    }

    // The texts of all faults, or an empty list when the content loads. On the way it checks that
    // the exception's own message mentions each fault.
    std::vector<std::string> Faults() const {
        try {
            LoadContent(_folder.Path());
            return {};
        } catch (const ContentError& error) {
            for (const ContentFault& fault : error.Faults()) EXPECT_THAT(error.what(), HasSubstr(fault.Text()));
            return Utils::Map(error.Faults(), &ContentFault::Text);
        }
    }

private:
    TemporaryFolder _folder;
};

TEST(ContentTest, EachFaultIsReportedAloneWithItsFileAndPath) {
    struct Case {
        // The value is JSON text, so a string carries its own quotes, and an empty value removes
        // the entry. The problem is a part of the expected message.
        std::string file, path, value, problem;
        /// Where it is reported, when that is not the edited place.
        std::string place;
    };
    const Case cases[] = {
        {"config/battle.json", "/stageKills", "5", "unknown field"},
        {"config/hero.json", "/defaultPlayerStats/luck", "1", "unknown field"},
        {"items/weapons.json", "/1/itemType", R"("Spear")", "unknown value"},
        {"config/monsters.json", "/expB", "1", "also given in config/hero.json"},
        {"config/hero.json", "/expB", "", "no file gives", "config: /expB"},

        {"text/errors.json", "/Errors.RequireStage/ru", "", "text is missing"},
        {"text/errors.json", "/Errors.RequireStage/en", R"(" ")", "text is missing"},
        {"text/errors.json", "/Errors.RequireStage/ru", R"("Этап {1}")", "placeholders differ"},
        {"text/errors.json", "/Errors.RequireStage/en", R"("Stage {0")", "malformed"},
        {"text/stats.json", "/Errors.RequireStage", R"({"en": "a", "ru": "б"})", "also given in text/errors.json"},
        {"items/soul.json", "/1/localizedNameKey", R"("Nameless")", "no text \"Nameless\""},
        {"text/skills.json", "/Skills.DevilFury.Description", R"({"en": "{1}", "ru": "{1}"})", "nothing fills {1}",
         "skills.json: /skillDefinitions/0/localizationDescriptionKey"},

        {"items/weapons.json", "/11/icon", R"("items/Nothing")", "no picture \"items/Nothing\""},
        {"skills.json", "/frames/1", R"("ui/nothing")", "no picture"},
        {"config/loot.json", "/lootConfiguration/equipmentChestWeights/2/itemWeights/0/inventoryItemId",
         R"("Spoon")", "no item \"Spoon\""},
        {"items/knowledge.json", "/0/id", R"("TinKey")", "no item \"BronzeKey\"", "items"},
        {"items/resources.json", "/0/tags", R"(["Usable"])", "nothing happens"},

        {"config/monsters.json", "/bossConfiguration/stageCountMultiplierIncrement", "0", "above 0"},
        {"config/soul.json", "/soulConfiguration/knowledgeExpPerLevel/3", "0", "above 0"},
        {"config/offers.json", "/growthPlanConfiguration/endStage", "11", "one step"},
        {"config/offers.json", "/investmentPlans/1/gameStoreItemId", R"("GemPackTiny")", "not an item of the shop"},
        {"config/offers.json", "/threeDayPurchaseSettings/dayCount", "4", "too few entries",
         "config/offers.json: /threeDayTopUpRewards"},
        {"config/offers.json", "/threeDayPurchaseSettings/eventDurationMillis", "3600000", "too short"},
        {"config/loot.json", "/lootConfiguration/lootGroups/1/items", R"([{"type": "GoldBox"}])", "sum to 0"},
        {"config/exchange.json", "/lootExchangeConfiguration/resourcesCounts/0/resourcesCount", "99", "that many"},
        {"config/exchange.json", "/lootExchangeConfiguration/exchangeConfigurations/1", "", "grade 0 on Monday",
         "config/exchange.json: /lootExchangeConfiguration/exchangeConfigurations"},
        {"config/blacksmith.json", "/itemUpgradeConfigs/9", "", "Equipment:Legendary:5",
         "config/blacksmith.json: /itemUpgradeConfigs"},
        {"config/offers.json", "/firstTopUpConfig/classRewards/0/quality", R"("None")", "Equipment:None:0",
         "config/blacksmith.json: /itemUpgradeConfigs"},
        {"skills.json", "/skillDefinitions/0", "", "Warrior has no active skill", "skills.json: /skillDefinitions"},
        {"config/hero.json", "/initialEquipments/1/values", "[]", "no weapon"},
        {"config/hero.json", "/initialEquipments/4", "", "Assassin", "config/hero.json: /initialEquipments"},
        {"config/hero.json", "/characterTemplates/1", R"("elf")", "no look \"elf\""},
        {"looks/female.json", "/hair", R"("hero/bald")", "no picture \"hero/bald\""},
        {"looks/boss-paladin.json", "/equipment/1/spriteId", R"("Lid")", "no picture \"wear/Lid\""},

        {"monsters/goblin.json", "/animation", R"("monster-dance")", "no animation \"monster-dance\""},
        {"monsters/goblin.json", "/scale", "0", "above 0"},
        {"monsters/goblin.json", "/parts/3/picture", R"("monsters/goblin/hat")",
         "no picture \"monsters/goblin/hat\""},
        {"monsters/goblin.json", "/parts/3/joint", R"({"x": 126, "y": 300})", "off the canvas"},
        {"monsters/goblin.json", "/parts/0/parent", R"("torso")", "no part \"torso\""},
        {"monsters/goblin.json", "/parts/2/parent", R"("body")", "hangs from itself"},
        {"monsters/goblin.json", "/parts/3/name", R"("root")", "every monster has an object called \"root\""},
    };
    for (const auto& [file, path, value, problem, place] : cases) {
        SCOPED_TRACE(file + path);
        // A new copy for each case keeps the faults of one from showing up in the next.
        const ContentCopy copy;
        copy.Edit(file, path, value);
        // The first case must start with "config/battle.json: /stageKills: " and contain "unknown
        // field". The closing colon stops a longer path from passing as the expected one.
        const auto expected =
            AllOf(StartsWith((place.empty() ? file + ": " + path : place) + ": "), HasSubstr(problem));
        // An item that is gone is also missed by whatever hands it out.
        if (place == "items") {
            EXPECT_THAT(copy.Faults(), testing::Contains(expected));
        } else {
            // Exactly one fault is allowed, so a mistake must not set off further messages
            // elsewhere.
            EXPECT_THAT(copy.Faults(), ElementsAre(expected));
        }
    }
}

TEST(ContentTest, AllFaultsAreListedAtOnce) {
    const ContentCopy copy;
    copy.Edit("text/stats.json", "/Stats.Attack/ru", "");
    copy.Edit("config/battle.json", "/stageBaseKills", "0");
    // The new file holds the soul items without their first entry, so its entry 0 repeats one
    // still listed in items/soul.json. The fault is reported in the file that comes later by name.
    ReplaceFile(copy.Path("items/zoo.json"), Edited(ReadFile(copy.Path("items/soul.json")), "/0", ""));
    EXPECT_THAT(copy.Faults(), UnorderedElementsAre("text/stats.json: /Stats.Attack/ru: the text is missing",
                                                    "config/battle.json: /stageBaseKills: must be above 0",
                                                    "items/zoo.json: /0: repeats an earlier entry"));
}

TEST(ContentTest, UnreadableFilesAreReportedWithoutWhatFollowsFromThem) {
    const ContentCopy copy;
    ReplaceFile(copy.Path("config/hero.json"), "{\n\"expB\": 1,\n}");
    // Valid JSON, but an object where the items are expected as a list.
    ReplaceFile(copy.Path("items/weapons.json"), "{}");
    fs::remove(copy.Path("skills.json"));
    // Every name and description now lacks its text, yet only the folder itself may be reported.
    // The same goes for the hero values, weapons and skills lost above.
    fs::remove_all(copy.Path("text"));
    EXPECT_THAT(copy.Faults(), UnorderedElementsAre(StartsWith("config/hero.json: malformed JSON at line 3"),
                                                    "items/weapons.json: expected a list",
                                                    StartsWith("skills.json: "), StartsWith("text: ")));
}

struct RemoteConfigurationTest : testing::Test {
    // Written from the current configuration at each call, so comparing two records shows whether
    // anything changed in between.
    std::string Record() const { return ToJsonText(GameConfigurationDto::Of(content.configuration)); }

    GameContent content = LoadContent(ContentFolder());
    Log::Capture log;
};

TEST_F(RemoteConfigurationTest, ASoundRecordIsTakenOver) {
    EXPECT_TRUE(TryApplyRemoteConfiguration(content, Record()));

    const std::string changed = Edited(Record(), "/rouletteSettings/spinGemPrice", "77");
    // A field this build does not know is passed over without a warning, unlike in the content
    // files, where an unknown field is a fault.
    EXPECT_TRUE(TryApplyRemoteConfiguration(content, Edited(changed, "/fieldOfANewerBuild", "1")));
    EXPECT_EQ(content.configuration.rouletteSettings.spinGemPrice, 77);
    EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty());
}

TEST_F(RemoteConfigurationTest, ABrokenRecordIsRefusedWhole) {
    const std::string builtIn = Record();
    // This change is sound by itself. If a broken record were applied in part, the 77 would show
    // up in the comparison with the built-in record.
    const std::string changed = Edited(builtIn, "/boostersFreeCount", "77");
    const auto broken = [&](std::string path, std::string_view value) {
        // The path is returned as the reason too, because the warning has to name the place that
        // is wrong.
        return std::pair(Edited(changed, path, value), path);
    };
    // The first record is cut in half and cannot be parsed, the second is JSON but no object, and
    // the third lacks fields. The others are complete and have one bad value each.
    const std::pair<std::string, std::string> records[] = {
        {changed.substr(0, changed.size() / 2), "malformed JSON"},
        {"null", "expected an object"},
        {R"({"boostersFreeCount": 77})", "/skillUpgradeBasePrice"},
        broken("/rouletteSettings/rewards/0/type", "7"),
        broken("/duelConfiguration/leagueMatchingStep", "0"),
        broken("/friendsConfiguration/defaultGrantItem/id", R"("Spoon")"),
        broken("/soulConfiguration/evolutionItemsPerTier", "[1]"),
        broken("/soulSpeechConfiguration/entries/0/values", "[]"),
        broken("/knowledgeSearchConfiguration/goldGrantItems/1/weight", "0"),
        broken("/statsUpgradeConfigs", "[]"),
    };
    for (const auto& [record, reason] : records) {
        SCOPED_TRACE(reason);
        EXPECT_FALSE(TryApplyRemoteConfiguration(content, record));
        // Nothing may be left over from the refused record, and the next one starts from the same
        // configuration.
        EXPECT_EQ(Record(), builtIn);
        // One warning per record, and taking it out leaves the log empty for the next.
        EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace quellmor
