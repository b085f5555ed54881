/*
 * Describes the launch screens as node trees and connects their controls to two controllers.
 * AddLaunchScreens creates a controller first and then spawns its screen under the same object, so
 * that the tree can fill the controller's handles and send clicks to its methods. The form sits
 * apart from the loading bar, status line and failure panel, which lets the form go while the rest
 * stays in use.
 */
#include "online/launch/LaunchScreen.h"

#include "online/Links.h"
#include "online/launch/PolicyController.h"
#include "online/launch/TitlePicture.h"
#include "online/portals/GameVersionView.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {
namespace {

using ui::Node;
using Launch = LoadingGameController;

// Shared by the form, the loading bar and the failure panel, so they line up in one column.
constexpr float FormWidth = 440;
/// Under the form, for the status line.
constexpr float FootHeight = 36;

// Made without a close button, so the window itself offers no way round the choice between
// declining and accepting.
Node Consent(PolicyController& policy, const BuildSettings& build) {
    Node content = ui::Column({.gap = Theme::SectionGap}, ui::Icon("icons/scroll", 72),
                              ui::Label(Text::Key("Policy.Body"), Theme::PaperBody), ui::PolicyLinks(build),
                              ui::Row({.gap = Theme::Gap},
                                      ui::Button("decline", Text::Key("Policy.Decline"), Style::Secondary)
                                          .Grow()
                                          .OnClick(policy, &PolicyController::DeclinePrivacy),
                                      ui::Button("accept", Text::Key("Policy.Accept"), Style::Primary)
                                          .Grow()
                                          .OnClick(policy, &PolicyController::AcceptPrivacy)));
    return ui::Popup(policy, "consent", Text::Key("Policy.Title"), std::move(content), ui::CloseButton::None);
}

// The text fields come from launch.fields, the same EmailForm that the controller reads, so what
// is typed needs no copying. The form also gets a Canvas of its own, which the controller receives
// as `controls`.
Node Form(Launch& launch) {
    Node options =
        ui::Row({.gap = Theme::Gap},
                ui::Switch("remember")
                    .Into(launch.rememberMeToggle)
                    .On(&Toggle::onValueChanged, launch, &Launch::OnRememberMe),
                ui::Label(Text::Key("Login.RememberMe"), Theme::PaperLabel).Grow(),
                ui::Link("recover", Text::Key("Login.Recover")).OnClick(launch, &Launch::SendAccountRecovery));
    // Google is a literal because a brand name is not translated; the other captions are
    // localization keys.
    Node accounts = ui::Row({.gap = Theme::Gap},
                            ui::Button("sign-in", "icons/mail", Text::Key("Login.SignIn"), Style::Secondary)
                                .Grow()
                                .OnClick(launch, &Launch::LoginEmailPassword),
                            ui::Button("google", "icons/account", Text::Literal("Google"), Style::Secondary)
                                .Grow()
                                .OnClick(launch, &Launch::LoginGoogle));

    return ui::Column({.gap = 10, .padding = {28, 28}},
                      ui::Button("guest", "icons/sword", Text::Key("Login.Guest"), Style::Primary)
                          .Height(58)
                          .OnClick(launch, &Launch::LoginQuest),
                      ui::PaperSection(Text::Key("Login.WithAccount")), launch.fields.Fields(), std::move(options),
                      std::move(accounts))
        .Name("form")
        .Width(FormWidth)
        .At(Anchor::Bottom, {0, FootHeight})
        .Background("ui/popup")
        .With<Canvas>()
        .Into(launch.controls);
}

// Starts hidden with an empty key. LoadingGameController::StopLaunch puts in the reason and then
// shows it. Its one button quits, as the launch cannot be resumed from here. It sits at 36 * 2 =
// 72 from the bottom, above the offsets of the status line (2) and the bar (36 + 4 = 40).
Node Failure(Launch& launch) {
    return ui::Panel(ui::Column(
                         {.gap = Theme::Padding, .padding = Theme::Gap}, ui::Icon("icons/warning", 56),
                         ui::Label(Text::Key(""), Theme::LabelText.Wrapped()).Id("reason").Into(launch.failureText),
                         ui::Button("quit", Text::Key("Launch.Quit"), Style::Secondary)
                             .OnClick(launch, [&launch] { launch.GetEngine().RequestQuit(); })))
        .Width(FormWidth)
        .At(Anchor::Bottom, {0, FootHeight * 2})
        .Hidden()
        .Into(launch.failurePanel);
}

// The Animator belongs to the "login" stack, which holds nothing but the form.
// LoadingGameController::Enable switches the animator's owner, so moving the bar or the status
// line into that stack would make them vanish once the player has signed in. The bar can use the
// form's place at the bottom because it stays hidden until the saved data has been read, after the
// form has closed.
Node LoginScreen(Launch& launch) {
    return ui::Screen(Theme::Order::Popup,
                      ui::Stack({},
                                ui::Stack({}, Form(launch))
                                    .Id("login")
                                    .With<Animator>("login-form")
                                    .With<AnimationEventRelay>()
                                    .Into(launch.animator)
                                    .Into(launch.animationEvents),
                                ui::Stack({},
                                          ui::Meter("bar", 30)
                                              .Width(FormWidth)
                                              .At(Anchor::Bottom, {0, FootHeight + 4})
                                              .Hidden()
                                              .Into(launch.loadingSlider),
                                          ui::Label(Text::Key(""), Theme::LabelText)
                                              .Id("status")
                                              .Size(360, FootHeight)
                                              .At(Anchor::Bottom, {0, 2})
                                              .Into(launch.loadingText),
                                          ui::Label({}, Theme::TinyLabel)
                                              .Id("version")
                                              .At(Anchor::BottomRight, {-Theme::Padding, Theme::Padding})
                                              .With<GameVersionView>(),
                                          Failure(launch))
                                    .Id("launch")))
        .Into(launch.canvas);
}

}  // namespace

// The returned controller belongs to its object under `parent`. It destroys that object when the
// loading bar is full, so callers must not keep the reference beyond the launch.
LoadingGameController& AddLaunchScreens(Object& parent, OfflineGameService& rules, GameContent& content,
                                        const OnlineServices& online) {
    auto& launch = parent.AddChild("login").Add<Launch>(rules, content, online);
    launch.Owner().Spawn(LoginScreen(launch));
    // Has to follow the Spawn above, which fills the field's handle. Enter in the password field
    // then does the same as the sign-in button.
    launch.fields.password.field->onSubmit.Add(launch, &Launch::LoginEmailPassword);
    // Spawned under `parent` and not under the login object, so it would outlive the controller if
    // LoadingGameController::OnDestroy did not remove it.
    launch.mainBackground = parent.Spawn(TitlePicture());

    // The consent window has an object of its own beside the login, so destroying the login does
    // not take it along. The controller gets a handle to it below and destroys it separately when
    // loading ends.
    auto& policy = parent.AddChild("consent").Add<PolicyController>();
    policy.Owner().Spawn(Consent(policy, online.build));
    launch.policyController = policy;
    return launch;
}

}  // namespace quellmor
