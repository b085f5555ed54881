#pragma once

#include "platform/device/CredentialStore.h"

namespace quellmor {

/// The desktop's key ring, through libsecret. Without one, nothing is remembered.
class KeyRing final : public CredentialStore {
public:
    /// The profile keeps apart the secrets of games that run on different data folders.
    explicit KeyRing(std::string profile) : _profile(std::move(profile)) {}

    std::optional<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& secret) override;
    void Delete(const std::string& key) override;

private:
    std::string _profile;
};

}  // namespace quellmor
