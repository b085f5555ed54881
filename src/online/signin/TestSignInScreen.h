#pragma once

namespace quellmor {

class Object;
class SandboxGoogleSignIn;

/// Adds the sheet on which the player lets the sandbox's sign-in succeed or fail, or cancels it.
void AddTestSignInScreen(Object& parent, SandboxGoogleSignIn& sandbox);

}  // namespace quellmor
