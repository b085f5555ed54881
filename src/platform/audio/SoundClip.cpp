#include "platform/audio/SoundClip.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/base/Owned.h"

namespace quellmor {

SoundClip SoundClip::Load(const std::filesystem::path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) throw std::runtime_error("Cannot read the sound " + file.string());
    const Owned<OggVorbis_File, ov_clear> closer(&stream);

    const vorbis_info& format = *ov_info(&stream, -1);
    SoundClip clip{format.channels};
    if (format.rate == SampleRate && format.channels <= 2) {
        constexpr int BigEndian = std::endian::native == std::endian::big;
        std::int16_t block[4096];
        long bytes = 0;
        while ((bytes = ov_read(&stream, reinterpret_cast<char*>(block), sizeof block, BigEndian, 2, 1, nullptr)) >
               0) {
            clip.samples.insert(clip.samples.end(), block, block + bytes / 2);
        }
    }
    if (clip.samples.empty())
        throw std::runtime_error(file.string() + " must hold mono or stereo sound at 44,100 Hz");
    return clip;
}

}  // namespace quellmor
