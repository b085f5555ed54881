#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace quellmor {

inline constexpr int SampleRate = 44100;

/// A sound, mono or interleaved stereo, decoded only as far as it has been played: a minute of music takes a
/// tenth of a second to decode, which a launch should not wait for, and a game that nobody hears never needs it.
class SoundClip {
public:
    /// Reads the header. Throws for anything but Ogg Vorbis at our sample rate.
    static SoundClip Load(const std::filesystem::path& file);

    int Channels() const { return _channels; }
    std::size_t Frames() const { return _frames; }
    float Seconds() const { return static_cast<float>(_frames) / SampleRate; }

    /// Decodes up to that frame, or to the end, and returns all that is decoded. Samples past a broken end
    /// never come.
    const std::vector<std::int16_t>& DecodedTo(std::size_t frame);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    int _channels = 1;
    std::size_t _frames = 0;
    std::unique_ptr<OggVorbis_File, Closer> _decoder;
    std::vector<std::int16_t> _samples;
};

}  // namespace quellmor
