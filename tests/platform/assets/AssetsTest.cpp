/*
 * Loads the real content to see that pictures draw and sounds open, then feeds small broken files
 * to the loader. The second part holds the loader to messages that name the file and the place in
 * it, so that whoever edits content can find the mistake.
 */
#include <gmock/gmock.h>

#include "support/TestAssets.h"

namespace quellmor {
namespace {

TEST(AssetsTest, EveryPictureAndSoundOfTheGameCanBeUsed) {
    TestEngine game;
    const Assets& assets = game.engine.services.assets;
    for (const auto& [name, picture] : assets.Pictures()) {
        // A picture passes if one pixel of its 48-pixel drawing is not zero, so a file that parses
        // but draws nothing is caught.
        const Bitmap bitmap = assets.GetRasterizer().DrawSvg(ReadFile(picture.file), 48);
        EXPECT_THAT(bitmap.pixels, testing::Contains(testing::Ne(0u))) << name << " draws nothing";
    }
    for (const auto& file : ListFiles(ContentFolder() / "sounds", ".ogg"))
        EXPECT_NO_THROW(game.mixer.Clip(file.stem()));
}

TEST(AssetsTest, ABrokenFileIsReportedWithItsPlace) {
    // Each case is a path, the file's text and the expected message. Positions count from zero, so
    // /layers/0/states/0 is the first state of the first layer. The misspelt field shows that
    // unknown names are refused, not skipped.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"animations/a.json", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
         "/layers/0/states/0/transitions/0: unknown state B"},
        {"animations/a.json", R"({"layers": [{"states": [{"name": "A", "loop": true}]}]})",
         "/layers/0/states/0: the duration is too short"},
        {"animations/a.json", R"({"layers": [{"states": [{"tracks": [{"keys": [[1, 0], [0, 1]]}]}]}]})",
         "/layers/0/states/0/tracks/0: keys must be"},
        {"effects/e.json", R"({"emitters": [{"picture": "spark"}]})", "/emitters/0: missing picture spark"},
        {"effects/e.json", R"({"emitters": [{"rat": 3}]})", "/emitters/0/rat: unknown field"},
        {"art/p.svg", R"(<svg viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)",
         "the root element needs a width"},
        {"art/p.svg", R"(<svg width="4" height="4"><use href="#a"/></svg>)", "<use is not supported"},
    };
    for (const auto& [path, text, fault] : cases) {
        // A new folder for each case keeps one broken file from causing the error expected of
        // another.
        const TemporaryFolder folder;
        const std::map<std::string, std::string> files{{path, text}};
        EXPECT_THAT([&] { AssetsOf(folder, files); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path + ": " + fault)));
    }
}

}  // namespace
}  // namespace quellmor
