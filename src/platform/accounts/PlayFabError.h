#pragma once

#include <string>

#include "platform/base/Reflect.h"

namespace quellmor {

// clang-format off
QUELLMOR_ENUM(PlayFabErrorCode,
    // These three arise in the client: an unlisted code, no answer, and an answer that cannot be read.
    Unknown = 1,
    ConnectionError = 2,
    JsonParseError = 3,

    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    InvalidEmailAddress = 1005,
    EmailAddressNotAvailable = 1006,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidGoogleToken = 1026,
    NameNotAvailable = 1058,
    BodyTooLarge = 1068,
    InvalidRequest = 1071,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    InvalidSessionTicket = 1100,
    InternalServerError = 1110,
    ServiceUnavailable = 1123,
    InvalidEmailOrPassword = 1142,
    DataLengthExceeded = 1146,
    UsersAlreadyFriends = 1183,
    // Too many wrong passwords: for a while even the right one is refused.
    FailedLoginAttemptRateLimitExceeded = 1356);
// clang-format on

struct PlayFabError {
    PlayFabErrorCode code = PlayFabErrorCode::Unknown;
    /// In English, for the log.
    std::string message;
};

}  // namespace quellmor
