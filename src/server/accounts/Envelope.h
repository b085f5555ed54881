#pragma once

#include <exception>
#include <string_view>

#include "platform/accounts/PlayFabError.h"
#include "server/http/HttpServer.h"

/// The JSON that surrounds every answer of the account service.
namespace quellmor::Envelope {

/// `data` is JSON text.
WebResponse Success(std::string_view data);
WebResponse Failure(int status, PlayFabErrorCode code, std::string_view message);
/// The answer to a call that threw. Faults of the server's own are logged, and their details kept from the caller.
WebResponse Failure(std::exception_ptr thrown);

}  // namespace quellmor::Envelope
