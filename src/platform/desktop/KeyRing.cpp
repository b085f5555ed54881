/*
 * Stores, looks up and clears passwords through libsecret's blocking calls, each found by its
 * profile and key together. Every method lends the call an Outcome's error slot, and the Outcome
 * logs a failure when the method returns. Callers are not told: a failed lookup looks the same as
 * a missing password.
 */
#include "platform/desktop/KeyRing.h"

#include <libsecret/secret.h>

#include "platform/base/Log.h"
#include "platform/base/Owned.h"

namespace quellmor {
namespace {

const SecretSchema Schema{"game.quellmor.Credential",
                          SECRET_SCHEMA_NONE,
                          {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Receives a call's error and logs it.
struct Outcome {
    // GLib expects the slot to be null before the call that may fill it.
    GError* error = nullptr;

    ~Outcome() {
        if (error) Log::Warning("[KeyRing] Passwords are not remembered: {}", error->message);
        g_clear_error(&error);
    }
};

}  // namespace

std::optional<std::string> KeyRing::Get(const std::string& key) {
    Outcome outcome;
    // The text is libsecret's allocation, so it is copied into the result before Owned frees it.
    // The last nullptr ends the attribute list.
    const Owned<gchar, secret_password_free> secret(secret_password_lookup_sync(
        &Schema, nullptr, &outcome.error, "profile", _profile.c_str(), "key", key.c_str(), nullptr));
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void KeyRing::Set(const std::string& key, const std::string& secret) {
    Outcome outcome;
    secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Quellmor", secret.c_str(), nullptr,
                               &outcome.error, "profile", _profile.c_str(), "key", key.c_str(), nullptr);
}

void KeyRing::Delete(const std::string& key) {
    Outcome outcome;
    secret_password_clear_sync(&Schema, nullptr, &outcome.error, "profile", _profile.c_str(), "key", key.c_str(),
                               nullptr);
}

}  // namespace quellmor
