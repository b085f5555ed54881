#pragma once

/// The names under which the device and the portal keep things. Installed games hold them, so they never change.
namespace quellmor::Const {

// In the preferences.
inline constexpr const char* PrivacyAccepted = "privacyAccepted";
inline constexpr const char* RememberMeKey = "rememberMe";
inline constexpr const char* AuthTypeKey = "authType";
inline constexpr const char* EmailPasswordAuthType = "EmailPassword";
inline constexpr const char* EmailKey = "email";
inline constexpr const char* GoogleAccountId = "googleAccountId";
inline constexpr const char* DeviceUniqueIdentifier = "deviceUniqueIdentifier";
/// The player who last asked to link an e-mail address on this device.
inline constexpr const char* LinkingPlayerId = "linkingPlayerId";

// In the credential store.
inline constexpr const char* PasswordKey = "password";

// In the portal's player data.
inline constexpr const char* PlayFabDeviceId = "playFabDeviceId";

}  // namespace quellmor::Const
