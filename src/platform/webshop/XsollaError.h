#pragma once

#include <string>

namespace quellmor {

/// A failure of the web shop or of its login.
struct XsollaError {
    std::string code;
    std::string message;
};

}  // namespace quellmor
