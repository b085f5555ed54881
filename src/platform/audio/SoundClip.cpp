/*
 * Opens an Ogg Vorbis file and turns it into 16-bit samples on demand. Load checks the format and
 * copies the sizes out; DecodedTo then extends one growing buffer until it holds what is asked
 * for, and closes the decoder at the end or on an error.
 */
#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace quellmor {

void SoundClip::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

SoundClip SoundClip::Load(const std::filesystem::path& file) {
    auto stream = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), stream.get()) != 0)
        throw std::runtime_error("Cannot read the sound " + file.string());
    SoundClip clip;
    // Only a stream that opened is handed to Closer, which calls ov_clear; after a failed open
    // just the memory is freed.
    clip._decoder.reset(stream.release());

    const vorbis_info& format = *ov_info(clip._decoder.get(), -1);
    const ogg_int64_t frames = ov_pcm_total(clip._decoder.get(), -1);
    if (format.rate != SampleRate || format.channels > 2 || frames <= 0)
        throw std::runtime_error(file.string() + " must hold mono or stereo sound at 44,100 Hz");
    clip._channels = format.channels;
    clip._frames = static_cast<std::size_t>(frames);
    return clip;
}

const std::vector<std::int16_t>& SoundClip::DecodedTo(std::size_t frame) {
    constexpr int BigEndian = std::endian::native == std::endian::big;
    const std::size_t whole = _frames * _channels;
    const std::size_t wanted = std::min(frame, _frames) * _channels;
    while (_decoder && _samples.size() < wanted) {
        // Music runs to megabytes, so it gets no room to spare.
        if (_samples.empty()) _samples.reserve(whole);
        std::int16_t block[4096];
        const long bytes =
            ov_read(_decoder.get(), reinterpret_cast<char*>(block), sizeof block, BigEndian, 2, 1, nullptr);
        // Bytes become 16-bit samples, cut so that the buffer never outgrows the space reserved.
        const std::size_t count =
            std::min(static_cast<std::size_t>(std::max(bytes, 0L)) / 2, whole - _samples.size());
        _samples.insert(_samples.end(), block, block + count);
        // Without a decoder the loop ends, even when fewer samples came than were wanted.
        if (bytes <= 0 || _samples.size() == whole) _decoder.reset();
    }
    return _samples;
}

}  // namespace quellmor
