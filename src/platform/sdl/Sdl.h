#pragma once

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace quellmor {

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Keeps one of SDL's subsystems started. Throws `failure` when it will not start.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, const std::string& failure) : _flag(flag) {
        if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(failure);
    }
    ~SdlSubsystem() {
        SDL_QuitSubSystem(_flag);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 _flag;
};

}  // namespace quellmor
