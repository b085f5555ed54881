/*
 * Opens a sheet whenever the sandbox's sign-in asks for an answer, and turns the button that the
 * player presses into a SignInStatus for the sandbox. One PopupController serves every prompt.
 */
#include "online/signin/TestSignInScreen.h"

#include "platform/sandbox/SandboxGoogleSignIn.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {

void AddTestSignInScreen(Object& parent, SandboxGoogleSignIn& sandbox) {
    auto& sheet = parent.AddChild("test sign-in").Add<PopupController>();
    sandbox.onPrompt.Add(sheet, &PopupController::Open);
    // The click comes long after this function has returned, so the handler holds its own copy of
    // the status and refers to the sheet and the sandbox themselves.
    const auto answer = [&](std::string id, std::string key, Style style, SignInStatus status) {
        return ui::Button(std::move(id), Text::Key(std::move(key)), style)
            .OnClick(sheet, [&sheet, &sandbox, status] {
                sandbox.AnswerPrompt(status);
                sheet.Close();
            });
    };

    ui::Node content =
        ui::Column({.gap = Theme::Padding}, ui::Label(Text::Key("TestSignIn.Body"), Theme::PaperBody),
                   ui::ListRow(ui::Row({.gap = Theme::Padding}, ui::Icon("icons/account", 48),
                                       ui::Label(Text::Key("TestSignIn.Account"), Theme::PaperLabel).Grow())),
                   answer("accept", "Login.SignIn", Style::Primary, SignInStatus::Success),
                   ui::Row({.gap = Theme::Gap},
                           answer("cancel", "Common.Cancel", Style::Secondary, SignInStatus::Canceled).Grow(),
                           answer("fail", "TestSignIn.Fail", Style::Danger, SignInStatus::Failed).Grow()));
    // Without a close button, the sheet offers just its three answers, each of which reaches the
    // sandbox.
    sheet.Owner().Spawn(
        ui::Popup(sheet, "google", Text::Key("TestSignIn.Title"), std::move(content), ui::CloseButton::None));
}

}  // namespace quellmor
