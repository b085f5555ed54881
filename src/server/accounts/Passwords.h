#pragma once

#include <string>
#include <string_view>

namespace quellmor {

enum class PasswordCost {
    /// 64 MiB and some tens of milliseconds for each password.
    Standard,
    /// Protects nothing.
    LowestForTests,
};

/// Argon2id with a fresh salt. The text names its own cost, so old hashes stay valid when that changes.
std::string HashPassword(std::string_view password, PasswordCost cost);
bool PasswordMatches(std::string_view password, const std::string& hash);

}  // namespace quellmor
