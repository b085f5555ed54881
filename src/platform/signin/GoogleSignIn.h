#pragma once

#include <functional>
#include <string>

namespace quellmor {

enum class SignInStatus { Success, Canceled, Failed };
enum class SignInInteractivity { CanPromptOnce, CanPromptAlways };

/// Google's sign-in, set up to grant the player's profile, their e-mail address and a code by which the account
/// service can tell who they are. Answers come on the main thread, never from inside the call.
class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;

    /// CanPromptOnce asks the player only the first time, until AllowPromptAgain.
    virtual void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onDone) = 0;
    virtual void AllowPromptAgain() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    /// Both are empty while nobody is signed in.
    virtual std::string UserId() const = 0;
    virtual std::string ServerAuthCode() const = 0;
    virtual void RequestAnotherServerAuthCode(std::function<void(const std::string&)> onCode) = 0;
};

}  // namespace quellmor
