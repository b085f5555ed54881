/*
 * Builds the settings window, the form that links an e-mail address and the confirmation for
 * deleting the account, all three around one SettingsController. The builders return trees of
 * nodes, and AddSettingsScreens spawns each tree under the object of the controller it belongs to.
 * Into ties a node to a handle, through which the controller reaches it later, while On and
 * OnClick carry the player's input back to the controllers' methods. The settings window has to be
 * built last, because its buttons are bound to the controllers of the other two.
 */
#include "online/settings/SettingsScreen.h"

#include "online/Links.h"
#include "online/portals/GameVersionView.h"
#include "online/settings/LinkEmailController.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;
using Settings = SettingsController;

constexpr Layout Spaced{.gap = Theme::Gap};

// Adds nothing to PopupController. Opening this window deletes nothing: its confirm button calls
// the settings' DeleteAccount, and its cancel button calls the inherited Close.
struct DeleteAccountConfirmationController final : PopupController {};

// Serves both volumes. The view supplies the handles to fill, and changed is the method of
// SettingsController that receives the slider's new value.
Node VolumeRow(std::string id, std::string nameKey, VolumeView& view, Settings& settings,
               void (Settings::*changed)(float)) {
    // The row is built without the current volume, so it starts with the on picture and an empty
    // figure. The handles in the view are what lets both be changed afterwards.
    return ui::Row(Spaced, ui::Icon(view.onPicture, 36).Into(view.icon),
                   ui::Label(Text::Key(std::move(nameKey)), Theme::PaperLabel).Width(84),
                   ui::Slider("slider")
                       .Grow()
                       .Into(view.slider)
                       .On(&Slider::onValueChanged, settings, changed)
                       .Setup<Slider>([](Slider& slider) { slider.step = 0.1f; }),
                   ui::Label({}, Theme::PaperLabel.Aligned(Align::End)).Id("figure").Width(24).Into(view.figure))
        .Id(std::move(id))
        .Height(Theme::TapTarget);
}

// Ties a toggle to one language. The code is both the id of the choice and the end of its flag's
// name, so "en" takes the picture "icons/flag-en".
Node LanguageChoice(std::string code, std::string name, Language language, Settings& settings) {
    // The code is copied and not moved, since another argument of the same call reads it too and
    // C++ does not fix the order in which arguments are evaluated.
    return ui::Choice(code, ui::IconText("icons/flag-" + code, Text::Literal(std::move(name)), Theme::LabelText))
        .Grow()
        .Into(settings.languages.at(static_cast<std::size_t>(language)))
        .On(&Toggle::onValueChanged, settings, [&settings, language](bool on) {
            // The toggle also reports being turned off. Only the one turned on sets the language,
            // so a change from English to Russian does not set English again on the way.
            if (on) settings.SetLanguage(language);
        });
}

// Returns the whole row, while the handle gets the label alone. The caller can thus tie the row to
// a container handle of its own, as Account does for the address and the Google id, and show or
// hide icon and text together.
Node Fact(std::string id, std::string icon, Handle<Label>& label) {
    return ui::Row({.gap = 10}, ui::Icon(std::move(icon), 30),
                   ui::Label({}, Theme::PaperLabel).Id(std::move(id)).Grow().Into(label));
}

// Needs settings.linkEmailController to be set already, as the controller is dereferenced while
// the tree is being built and not on the click.
Node Account(Settings& settings, PopupController& confirmation) {
    // Leaves the handle and the click to the caller, because not every button here has a handle:
    // the one for deleting is never tied to one.
    const auto action = [](std::string id, std::string icon, std::string key, Style style) {
        return ui::Button(std::move(id), ui::IconText(std::move(icon), Text::Key(std::move(key)), Theme::LabelText),
                          style)
            .Grow();
    };
    // Logging out calls the settings at once, whereas deleting first opens the confirmation
    // window.
    return ui::Column(Spaced,
                      ui::Well(ui::Column(
                          {.gap = Theme::Gap, .padding = 4}, Fact("id", "icons/guest", settings.accountId),
                          Fact("email", "icons/mail", settings.linkedEmail).Into(settings.linkedEmailContainer),
                          Fact("google-id", "icons/account", settings.googleId).Into(settings.googleIdContainer))),
                      ui::Row(Spaced,
                              action("link-email", "icons/cloud-save", "Settings.LinkEmail", Style::Primary)
                                  .Into(settings.linkEmailButton)
                                  .OnClick(*settings.linkEmailController, &PopupController::Open),
                              action("link-google", "icons/account", "Settings.LinkGoogle", Style::Secondary)
                                  .Into(settings.linkGoogleButton)
                                  .OnClick(settings, &Settings::LinkGoogleAccount)),
                      ui::Row(Spaced,
                              action("logout", "icons/logout", "Settings.Logout", Style::Secondary)
                                  .Into(settings.logoutButton)
                                  .OnClick(settings, &Settings::Logout),
                              action("delete", "icons/trash", "Settings.Delete", Style::Danger)
                                  .OnClick(confirmation, &PopupController::Open)));
}

/// News, answers and a word to the makers, each in a window of its own.
Node Support(Settings& settings) {
    // Takes the handle itself by reference and not the window behind it. The handle is a member of
    // the settings, so a window assigned after this tree was built is still found on the click.
    const auto entry = [&settings](std::string id, std::string icon, std::string key,
                                   Handle<PopupController>& window) {
        return ui::Button(std::move(id), ui::IconText(std::move(icon), Text::Key(std::move(key)), Theme::LabelText),
                          Style::Secondary)
            .Grow()
            .OnClick(settings, [&window] {
                // While no window has been assigned, the click does nothing.
                if (window) window->Open();
            });
    };
    return ui::Row(Spaced, entry("news", "support/news", "Settings.News", settings.newsController),
                   entry("faq", "support/faq", "Settings.Faq", settings.faqController),
                   entry("feedback", "icons/mail", "Settings.Feedback", settings.communityController));
}

// The settings appear both as the window's controller and as the target of nearly all its input;
// the confirmation is passed on to Account for the delete button.
Node SettingsWindow(Settings& settings, PopupController& confirmation, const BuildSettings& build) {
    Node content = ui::Column(
        {.gap = Theme::Padding}, ui::PaperSection(Text::Key("Settings.Sound")),
        ui::Column(
            {},
            VolumeRow("effects", "Settings.Effects", settings.soundVolume, settings, &Settings::SoundVolumeChanged),
            VolumeRow("music", "Settings.Music", settings.musicVolume, settings, &Settings::MusicVolumeChanged)),
        ui::PaperSection(Text::Key("Settings.Language")),
        ui::Row(Spaced, LanguageChoice("en", "English", Language::En, settings),
                LanguageChoice("ru", "Русский", Language::Ru, settings)),
        ui::PaperSection(Text::Key("Settings.Account")), Account(settings, confirmation),
        ui::PaperSection(Text::Key("Settings.Support")), Support(settings),
        ui::Button("rate", "icons/star", Text::Key("Settings.Rate"), Style::Price)
            .Into(settings.rateButton)
            .OnClick(settings, &Settings::OpenRateGame),
        ui::WebLink("community", "Links.Community", build.communityUrl)
            .Aligned(Align::Centre)
            .Margin({0, Theme::Gap}),
        ui::PolicyLinks(build).Margin({0, Theme::Gap, 0, 0}),
        ui::Label({}, Theme::Caption.Colored(Theme::MutedOnPaper)).Id("version").With<GameVersionView>());
    return ui::Popup(settings, "settings", Text::Key("Settings.Title"), std::move(content));
}

// The popup belongs to the LinkEmailController, but the fields and the link button belong to the
// settings, which read the form and do the linking.
Node LinkEmailWindow(LinkEmailController& window, Settings& settings) {
    Node content = ui::Column({.gap = Theme::Padding}, ui::Icon("icons/cloud-save", 72),
                              ui::Label(Text::Key("LinkEmail.AskToLink"), Theme::PaperBody.Colored(Theme::Alert))
                                  .Id("ask")
                                  .Into(window.askToLinkView),
                              ui::Label(Text::Key("LinkEmail.Body"), Theme::PaperBody), settings.fields.Fields(),
                              ui::Button("link", Text::Key("LinkEmail.Link"), Style::Primary)
                                  .OnClick(settings, &Settings::LinkEmailAccount));
    return ui::Popup(window, "link-email", Text::Key("LinkEmail.Title"), std::move(content));
}

// Confirm goes to the settings and cancel to this window, so cancelling leaves the account
// untouched.
Node DeleteWindow(PopupController& window, Settings& settings) {
    Node content = ui::Column({.gap = Theme::SectionGap}, ui::Icon("icons/warning", 72),
                              ui::Label(Text::Key("DeleteAccount.Body"), Theme::PaperBody),
                              ui::Row(Spaced,
                                      ui::Button("confirm", Text::Key("DeleteAccount.Confirm"), Style::Danger)
                                          .Grow()
                                          .OnClick(settings, &Settings::DeleteAccount),
                                      ui::Button("cancel", Text::Key("Common.Cancel"), Style::Secondary)
                                          .Grow()
                                          .OnClick(window, &PopupController::Close)));
    return ui::Popup(window, "delete", Text::Key("DeleteAccount.Title"), std::move(content));
}

}  // namespace

// Creates the settings' controller first, since the other windows bind their buttons to it, but
// spawns its window last. The caller gets the controller back and can fill the handles left empty
// here, such as those of the support windows.
SettingsController& AddSettingsScreens(Object& parent, OfflineGameService& rules, const OnlineServices& online) {
    auto& settings = parent.AddChild("settings").Add<Settings>(rules, online);

    auto& linkEmail = parent.AddChild("link e-mail").Add<LinkEmailController>();
    linkEmail.Owner().Spawn(LinkEmailWindow(linkEmail, settings));
    settings.linkEmailController = linkEmail;
    // Submitting from the password field does the same as the link button. The field is reached
    // through the form, so this follows the spawning of the window that contains it.
    settings.fields.password.field->onSubmit.Add(settings, &Settings::LinkEmailAccount);

    auto& confirmation = parent.AddChild("delete account").Add<DeleteAccountConfirmationController>();
    confirmation.Owner().Spawn(DeleteWindow(confirmation, settings));

    // Has to follow the assignment of linkEmailController, which Account dereferences.
    settings.Owner().Spawn(SettingsWindow(settings, confirmation, online.build));
    return settings;
}

}  // namespace quellmor
