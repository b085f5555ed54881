#pragma once

#include <optional>
#include <string>

namespace quellmor {

/// Keeps remembered passwords out of the preferences. Where nothing can keep them safe they are forgotten.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& secret) = 0;
    virtual void Delete(const std::string& key) = 0;
};

}  // namespace quellmor
