/*
 * Signs in one account whose secret is read from a file, or created there, once a prompt is
 * answered with success. Holding a secret is what being signed in means: the user id and the auth
 * code are both derived from it.
 */
#include "platform/sandbox/SandboxGoogleSignIn.h"

#include <utility>

#include "platform/accounts/SandboxGoogle.h"
#include "platform/base/Files.h"

namespace quellmor {

void SandboxGoogleSignIn::Authenticate(SignInInteractivity interactivity,
                                       std::function<void(SignInStatus)> onDone) {
    if (IsAuthenticated()) return _replies.Post(std::bind_front(onDone, SignInStatus::Success));
    // The exchange marks the prompt as used while testing it, so a second CanPromptOnce fails
    // until AllowPromptAgain or SignOut clears the mark. Another interactivity does not touch the
    // mark.
    if (interactivity == SignInInteractivity::CanPromptOnce && std::exchange(_prompted, true))
        return _replies.Post(std::bind_front(onDone, SignInStatus::Failed));
    _waiting = std::move(onDone);
    onPrompt.Raise();
}

void SandboxGoogleSignIn::AnswerPrompt(SignInStatus status) {
    if (!_waiting) return;
    if (status == SignInStatus::Success) {
        try {
            _secret = ReadOrCreate(_accountFile, SandboxGoogle::NewSecret);
        } catch (const std::system_error& error) {
            Log::Warning("[SandboxGoogleSignIn] {}", error.what());
            // An account file that cannot be read or made turns the player's yes into a failure.
            status = SignInStatus::Failed;
        }
    }
    _replies.Post(std::bind_front(std::exchange(_waiting, nullptr), status));
}

void SandboxGoogleSignIn::SignOut() {
    _secret.clear();
    _prompted = false;
}

std::string SandboxGoogleSignIn::UserId() const {
    return IsAuthenticated() ? SandboxGoogle::UserId(_secret) : "";
}

std::string SandboxGoogleSignIn::ServerAuthCode() const {
    return IsAuthenticated() ? SandboxGoogle::AuthCode(_secret) : "";
}

void SandboxGoogleSignIn::RequestAnotherServerAuthCode(std::function<void(const std::string&)> onCode) {
    _replies.Post(std::bind_front(std::move(onCode), ServerAuthCode()));
}

}  // namespace quellmor
