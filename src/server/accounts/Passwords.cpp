#include "server/accounts/Passwords.h"

#include <new>

#include <sodium.h>

#include "platform/accounts/Secrets.h"

namespace quellmor {

std::string HashPassword(std::string_view password, PasswordCost cost) {
    Secrets::Initialize();
    const bool standard = cost == PasswordCost::Standard;
    const auto passes =
        standard ? crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE : crypto_pwhash_argon2id_OPSLIMIT_MIN;
    const auto memory =
        standard ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE : crypto_pwhash_argon2id_MEMLIMIT_MIN;

    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), passes, memory) != 0)
        throw std::bad_alloc();
    return hash;
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
    Secrets::Initialize();
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace quellmor
