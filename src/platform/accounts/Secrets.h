#pragma once

#include <string>
#include <string_view>

/// Texts that cannot be guessed, and the ways to keep and compare them. Any thread may call these.
namespace quellmor::Secrets {

/// Readies libsodium for code that calls it directly.
void Initialize();

/// That many bytes of the system's randomness, as twice as many lower-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);

/// 64 hexadecimal digits that identify a random secret without revealing it. Too fast a hash for passwords.
std::string Fingerprint(std::string_view secret);

/// The time that it takes tells nothing about where the two differ.
bool Equal(std::string_view a, std::string_view b);

}  // namespace quellmor::Secrets
