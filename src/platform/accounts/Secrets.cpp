/*
 * Wraps libsodium so that random bytes and digests come out as lower-case hexadecimal text, with
 * each path that draws or hashes readying the library first through Initialize.
 */
#include "platform/accounts/Secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace quellmor::Secrets {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(2 * bytes.size(), '\0');
    // The call also writes a closing zero, which lands on the string's own terminator; hence the
    // size plus one.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

auto Digest(std::string_view text) {
    Initialize();
    std::array<unsigned char, crypto_generichash_BYTES> digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return digest;
}

}  // namespace

void Initialize() {
    // A static local is set once, even when threads race to it, and later calls reuse the outcome.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("The system offers no source of randomness");
}

std::string RandomHex(std::size_t bytes) {
    Initialize();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random);
}

std::string Fingerprint(std::string_view secret) {
    return Hex(Digest(secret));
}

bool Equal(std::string_view a, std::string_view b) {
    // sodium_memcmp takes one length for both sides, so digests of a fixed size stand in for texts
    // whose lengths may differ.
    return sodium_memcmp(Digest(a).data(), Digest(b).data(), crypto_generichash_BYTES) == 0;
}

}  // namespace quellmor::Secrets
