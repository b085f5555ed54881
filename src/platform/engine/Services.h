#pragma once

#include <cstdint>
#include <string>

namespace quellmor {

class Clock;
class CredentialStore;
class Desktop;
class Preferences;

/// Everything that the engine is handed from outside. With the same services and the same input, a run
/// repeats exactly.
struct Services {
    Clock& clock;
    Preferences& preferences;
    CredentialStore& credentials;
    Desktop& desktop;
    std::string deviceId;
    std::uint64_t seed = 0;
};

}  // namespace quellmor
