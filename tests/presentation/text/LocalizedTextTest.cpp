/*
 * Checks that a localized label follows the language and its arguments, and how it behaves when
 * one of them cannot be resolved.
 */
#include "presentation/ScreenTest.h"
#include "presentation/text/LManager.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {
namespace {

using LocalizedTextTest = ScreenTest;

TEST_F(LocalizedTextTest, FollowsTheLanguageWithItsArgumentsAndCatchesUpWhenEnabled) {
    auto& shown = Show(ui::Label(Text::Key("Errors.RequireStage"), Theme::Body)).Require<LocalizedText>();
    auto& hidden = Show(ui::Label(Text::Key("Errors.RequireStage", {2}), Theme::Body)).Require<LocalizedText>();
    // The text needs an argument and has none yet, so the label stays empty instead of showing the
    // placeholder.
    EXPECT_EQ(shown.TmpText().Text(), "");
    shown.SetArgs({7});
    EXPECT_EQ(shown.TmpText().Text(), "Unlocks at stage 7");

    hidden.SetEnabled(false);
    localization.language = Language::Ru;
    // The language is set before the event, because labels look up their text when they hear it.
    // The disabled one only does so on being enabled again.
    LManager::Instance(GetScene()).onLanguageChanged.Raise(Language::Ru);
    EXPECT_EQ(shown.TmpText().Text(), "Откроется на этапе 7");
    EXPECT_FALSE(hidden.TmpText().Enabled());
    hidden.SetEnabled(true);
    EXPECT_EQ(hidden.TmpText().Text(), "Откроется на этапе 2");
}

TEST_F(LocalizedTextTest, KeepsItsTextWhenTheKeyOrAnArgumentIsMissing) {
    AddText("Pair", "{0} of {1}");
    auto& text = Show(ui::Label(Text::Key("Pair", {1, 2}), Theme::Body)).Require<LocalizedText>();
    text.SetArgs({3});
    // Too few arguments are reported as an error, whereas an unknown key throws. Either way the
    // last good text stays.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THROW(text.SetLocalizedKey("Nowhere"), std::invalid_argument);
    EXPECT_EQ(text.TmpText().Text(), "1 of 2");
}

}  // namespace
}  // namespace quellmor
