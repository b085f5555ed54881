#pragma once

#include <filesystem>

#include "platform/base/Event.h"
#include "platform/engine/ReplyQueue.h"
#include "platform/signin/GoogleSignIn.h"

namespace quellmor {

/// Stands in for Google's sign-in with one test account on each device. Whoever listens to onPrompt shows the
/// player a sheet and passes on what they chose.
class SandboxGoogleSignIn final : public GoogleSignIn {
public:
    /// The file holds the account's secret, and is made at the first sign-in.
    SandboxGoogleSignIn(ReplyQueue replies, std::filesystem::path accountFile)
        : _replies(std::move(replies)), _accountFile(std::move(accountFile)) {}

    Event<> onPrompt;
    void AnswerPrompt(SignInStatus status);

    void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onDone) override;
    void AllowPromptAgain() override { _prompted = false; }
    bool IsAuthenticated() const override { return !_secret.empty(); }
    void SignOut() override;

    std::string UserId() const override;
    std::string ServerAuthCode() const override;
    void RequestAnotherServerAuthCode(std::function<void(const std::string&)> onCode) override;

private:
    ReplyQueue _replies;
    std::filesystem::path _accountFile;
    std::string _secret;
    std::function<void(SignInStatus)> _waiting;
    bool _prompted = false;
};

}  // namespace quellmor
