#include "server/accounts/Envelope.h"

#include <system_error>

#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "server/accounts/Refusal.h"
#include "server/storage/Database.h"

namespace quellmor::Envelope {
namespace {

using Code = PlayFabErrorCode;

constexpr const char* ContentType = "application/json";

int StatusOf(Code code) {
    switch (code) {
        case Code::NotAuthenticated:
        case Code::InvalidSessionTicket: return 401;
        case Code::NotAuthorized: return 403;
        case Code::FailedLoginAttemptRateLimitExceeded: return 429;
        default: return 400;
    }
}

const char* StatusName(int status) {
    switch (status) {
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 413: return "RequestEntityTooLarge";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 503: return "ServiceUnavailable";
        default: return "BadRequest";
    }
}

}  // namespace

WebResponse Success(std::string_view data) {
    return {200, ContentType, fmt::format(R"({{"code":200,"status":"OK","data":{}}})", data)};
}

WebResponse Failure(int status, Code code, std::string_view message) {
    const Json envelope = Json::Object{{"code", status},
                                       {"status", StatusName(status)},
                                       {"error", NameOf(code)},
                                       {"errorCode", static_cast<int>(code)},
                                       {"errorMessage", message}};
    return {status, ContentType, envelope.Text()};
}

WebResponse Failure(std::exception_ptr thrown) {
    try {
        std::rethrow_exception(std::move(thrown));
    } catch (const Refusal& refusal) {
        return Failure(StatusOf(refusal.code), refusal.code, refusal.what());
    } catch (const JsonError& error) {
        return Failure(400, Code::InvalidParams, error.what());
    } catch (const DatabaseError& error) {
        Log::Warning("[Accounts] The database failed: {}", error.what());
    } catch (const std::system_error& error) {
        Log::Warning("[Accounts] {}", error.what());
    } catch (const std::exception& error) {
        Log::Error("[Accounts] {}", error.what());
    }
    return Failure(500, Code::InternalServerError, "The server could not complete the call");
}

}  // namespace quellmor::Envelope
