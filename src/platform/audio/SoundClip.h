#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quellmor {

inline constexpr int SampleRate = 44100;

/// A decoded sound, mono or interleaved stereo.
struct SoundClip {
    int channels = 1;
    std::vector<std::int16_t> samples;

    /// Throws for anything but Ogg Vorbis at our sample rate.
    static SoundClip Load(const std::filesystem::path& file);

    std::size_t Frames() const { return samples.size() / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / SampleRate; }
};

}  // namespace quellmor
