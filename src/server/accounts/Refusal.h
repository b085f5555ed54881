#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/accounts/PlayFabError.h"

namespace quellmor {

/// Thrown to turn a call down. The caller gets the code and the message, and what the call changed is undone.
class Refusal : public std::runtime_error {
public:
    using Code = PlayFabErrorCode;

    Refusal(Code code, const std::string& message) : runtime_error(message), code(code) {}

    Code code;
};

/// Refuses, as InvalidParams, a field with too few or too many characters.
void RequireLength(std::string_view field, std::string_view text, std::size_t least, std::size_t most);
void RequireRange(std::string_view field, long number, long least, long most);

}  // namespace quellmor
