/*
 * Opens the default sound device and lets SDL pull samples from a mixer on its audio thread. The
 * callback keeps the mixer's address, so the mixer must outlive the Speaker.
 */
#include "platform/sdl/Speaker.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/sdl/Sdl.h"

namespace quellmor {

class Speaker::Device {
public:
    explicit Device(Mixer& mixer) {
        const SDL_AudioSpec format{.freq = SampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = 1024,
                                   .callback = Feed,
                                   .userdata = &mixer};
        _id = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
        if (_id == 0) ThrowSdlError(Missing);
        // SDL opens a device paused; Feed is not called before this.
        SDL_PauseAudioDevice(_id, false);
    }
    ~Device() { SDL_CloseAudioDevice(_id); }

private:
    static constexpr const char* Missing = "There is no sound device";

    static void Feed(void* mixer, Uint8* stream, int bytes) {
        // The length comes in bytes: 1024 stereo frames of 4-byte floats are 8192 bytes, so 2048
        // floats.
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    // As a member it starts before the constructor opens the device, and stops after the
    // destructor has closed it.
    SdlSubsystem _audio{SDL_INIT_AUDIO, Missing};
    SDL_AudioDeviceID _id = 0;
};

Speaker::Speaker(Mixer& mixer) {
    try {
        _device = std::make_unique<Device>(mixer);
        mixer.heard = true;
    } catch (const std::runtime_error& error) {
        Log::Warning("[Speaker] {}; the game plays silently", error.what());
    }
}

Speaker::~Speaker() = default;

}  // namespace quellmor
