#pragma once

#include <mutex>
#include <span>

#include "platform/audio/SoundClip.h"
#include "platform/base/StringMap.h"

namespace quellmor {

enum class VoiceId : std::uint64_t { None };

/// Mixes the clips of a sound folder. Each voice plays under a named parameter, a level in decibels, and a
/// limiter turns the sum down where it would clip. Mix runs on the sound device's thread; the rest on the main one.
class Mixer {
public:
    /// This level and all below it are silence.
    static constexpr float Silence = -80;

    explicit Mixer(std::filesystem::path soundFolder) : _folder(std::move(soundFolder)) {}

    /// Whether a sound device is calling Mix.
    bool heard = false;

    bool HasClip(const std::string& name) const;
    /// Reads the clip's header on first use. Throws when there is none of that name.
    const SoundClip& Clip(const std::string& name) { return Loaded(name); }

    VoiceId Play(const std::string& clip, const std::string& parameter, bool loop);
    void SetLooping(VoiceId id, bool loop);
    void Stop(VoiceId id);
    /// The names of the clips that are sounding, oldest first.
    std::vector<std::string> Sounding() const;

    void SetLevel(const std::string& parameter, float decibels);
    /// 0 until it is set.
    float Level(const std::string& parameter) const;

    /// Fills interleaved stereo frames.
    void Mix(std::span<float> out);
    /// Lets time pass unheard, in place of Mix.
    void Skip(double seconds);

private:
    struct Voice {
        VoiceId id;
        std::string name;
        SoundClip* clip;
        const float* decibels;
        bool loop;
        float gain;
        std::size_t frame = 0;

        void AddTo(std::span<float> out);
        bool Ended() const { return !loop && frame >= clip->Frames(); }
    };

    SoundClip& Loaded(const std::string& name);
    void Limit(std::span<float> out);

    std::filesystem::path _folder;
    StringMap<SoundClip> _clips;

    mutable std::mutex _mutex;
    StringMap<float> _levels;
    std::vector<Voice> _voices;
    std::uint64_t _lastId = 0;
    float _peak = 0;
};

}  // namespace quellmor
