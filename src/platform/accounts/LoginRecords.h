#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Reflect.h"

// Signing in and managing an account. The client and the server share these records, so their fields are
// spelled as on the wire. A request names its `Route` and its `Result`; the client fills in `TitleId`.
namespace quellmor {

struct EmptyResult {
    QUELLMOR_FIELDS()
};

struct PlayerProfileModel {
    std::string PlayerId;
    std::string DisplayName;
    QUELLMOR_FIELDS(PlayerId, DisplayName)
};

struct UserPrivateAccountInfo {
    /// Empty for an account that has no e-mail login.
    std::string Email;
    QUELLMOR_FIELDS(Email)
};

struct UserAccountInfo {
    std::string PlayFabId;
    UserPrivateAccountInfo PrivateInfo;
    QUELLMOR_FIELDS(PlayFabId, PrivateInfo)
};

/// What a login should bring along. The game always wants both.
struct CombinedInfoRequest {
    bool GetPlayerProfile = true;
    bool GetUserAccountInfo = true;
    QUELLMOR_FIELDS(GetPlayerProfile, GetUserAccountInfo)
};

struct CombinedInfo {
    std::optional<PlayerProfileModel> PlayerProfile;
    std::optional<UserAccountInfo> AccountInfo;
    QUELLMOR_FIELDS(PlayerProfile, AccountInfo)
};

struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    CombinedInfo InfoResultPayload;
    QUELLMOR_FIELDS(PlayFabId, SessionTicket, NewlyCreated, InfoResultPayload)
};

struct LoginWithCustomIdRequest {
    static constexpr std::string_view Route = "/Client/LoginWithCustomID";
    using Result = LoginResult;

    std::string CustomId;
    bool CreateAccount = false;
    CombinedInfoRequest InfoRequestParameters;
    std::string TitleId;
    QUELLMOR_FIELDS(CustomId, CreateAccount, InfoRequestParameters, TitleId)
};

/// Fails with AccountNotFound, InvalidEmailOrPassword, InvalidEmailAddress or, after repeated wrong
/// passwords, FailedLoginAttemptRateLimitExceeded.
struct LoginWithEmailAddressRequest {
    static constexpr std::string_view Route = "/Client/LoginWithEmailAddress";
    using Result = LoginResult;

    std::string Email;
    std::string Password;
    CombinedInfoRequest InfoRequestParameters;
    std::string TitleId;
    QUELLMOR_FIELDS(Email, Password, InfoRequestParameters, TitleId)
};

/// Fails with InvalidGoogleToken.
struct LoginWithGoogleAccountRequest {
    static constexpr std::string_view Route = "/Client/LoginWithGoogleAccount";
    using Result = LoginResult;

    std::string ServerAuthCode;
    bool CreateAccount = false;
    CombinedInfoRequest InfoRequestParameters;
    std::string TitleId;
    QUELLMOR_FIELDS(ServerAuthCode, CreateAccount, InfoRequestParameters, TitleId)
};

/// Creates the account and signs in to it. A password has 6 to 100 characters, or the error is InvalidParams.
struct RegisterPlayFabUserRequest {
    static constexpr std::string_view Route = "/Client/RegisterPlayFabUser";
    using Result = LoginResult;

    std::string Email;
    std::string Password;
    bool RequireBothUsernameAndEmail = false;
    CombinedInfoRequest InfoRequestParameters;
    std::string TitleId;
    QUELLMOR_FIELDS(Email, Password, RequireBothUsernameAndEmail, InfoRequestParameters, TitleId)
};

struct AddOrUpdateContactEmailRequest {
    static constexpr std::string_view Route = "/Client/AddOrUpdateContactEmail";
    using Result = EmptyResult;

    std::string EmailAddress;
    QUELLMOR_FIELDS(EmailAddress)
};

/// Needs no login. Fails with AccountNotFound or InvalidEmailAddress.
struct SendAccountRecoveryEmailRequest {
    static constexpr std::string_view Route = "/Client/SendAccountRecoveryEmail";
    using Result = EmptyResult;

    std::string Email;
    std::string TitleId;
    QUELLMOR_FIELDS(Email, TitleId)
};

/// Gives the signed-in account an e-mail login. Fails with EmailAddressNotAvailable when another has the address.
struct AddUsernamePasswordRequest {
    static constexpr std::string_view Route = "/Client/AddUsernamePassword";
    using Result = EmptyResult;

    std::string Email;
    std::string Password;
    std::string Username;
    QUELLMOR_FIELDS(Email, Password, Username)
};

/// Fails with InvalidGoogleToken, AccountAlreadyLinked or LinkedAccountAlreadyClaimed.
struct LinkGoogleAccountRequest {
    static constexpr std::string_view Route = "/Client/LinkGoogleAccount";
    using Result = EmptyResult;

    std::string ServerAuthCode;
    QUELLMOR_FIELDS(ServerAuthCode)
};

/// A name has 1 to 25 characters (InvalidParams) and belongs to one player (NameNotAvailable).
struct UpdateUserTitleDisplayNameRequest {
    static constexpr std::string_view Route = "/Client/UpdateUserTitleDisplayName";
    struct Result {
        std::string DisplayName;
        QUELLMOR_FIELDS(DisplayName)
    };

    std::string DisplayName;
    QUELLMOR_FIELDS(DisplayName)
};

}  // namespace quellmor
