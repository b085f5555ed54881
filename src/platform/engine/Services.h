#pragma once

#include <cstdint>
#include <string>

namespace quellmor {

class Assets;
class Clock;
class CredentialStore;
class Desktop;
class Mixer;
class Preferences;

/// Everything that the engine is handed from outside. With the same services and the same input, a run
/// repeats exactly.
struct Services {
    Clock& clock;
    Preferences& preferences;
    CredentialStore& credentials;
    Desktop& desktop;
    Assets& assets;
    Mixer& mixer;
    std::string deviceId;
    std::uint64_t seed = 0;
};

}  // namespace quellmor
