#pragma once

#include "online/BuildSettings.h"

namespace quellmor {

class CrashReporter;
class GoogleSignIn;
class XsollaLogin;
class Y8Portal;
struct AdsServices;

/// The outside services of this layer, besides the account service that the rules carry. They outlive the scene.
struct OnlineServices {
    const BuildSettings& build;
    GoogleSignIn& google;
    XsollaLogin& xsolla;
    CrashReporter& crashReporter;
    Y8Portal& y8;
    /// None in a scene without advertisements.
    const AdsServices* ads = nullptr;
};

}  // namespace quellmor
