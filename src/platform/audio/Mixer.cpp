/*
 * Plays sound clips by adding their samples into a stereo float buffer. Play appends a voice that
 * points at its cached clip and at its parameter's level, so both map entries must stay where they
 * are while the voice lives. Mix sums the voices, drops the ended ones and limits the sum; Skip
 * moves the same voices on without sound. One mutex guards voices and levels, but not the clip
 * map.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/base/Numbers.h"

namespace quellmor {
namespace {

constexpr float Ceiling = 0.95f;
/// Per frame: the limiter lets go over about a quarter of a second, and a level change takes about 10 ms.
constexpr float PeakDecay = 1 - 4.0f / SampleRate;
constexpr float GainEasing = 100.0f / SampleRate;

// Turns decibels into a factor: 0 gives 1, -20 gives 0.1, and -80 gives exactly 0 rather than
// 0.0001.
float Gain(float decibels) {
    return decibels <= Mixer::Silence ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

bool Mixer::HasClip(const std::string& name) const {
    return _clips.contains(name) || std::filesystem::exists(_folder / (name + ".ogg"));
}

SoundClip& Mixer::Loaded(const std::string& name) {
    const auto known = _clips.find(name);
    return known != _clips.end() ? known->second
                                 : _clips.emplace(name, SoundClip::Load(_folder / (name + ".ogg"))).first->second;
}

VoiceId Mixer::Play(const std::string& clip, const std::string& parameter, bool loop) {
    // Done before locking, so that opening a file does not hold up Mix. A missing clip throws
    // here, before a voice exists.
    SoundClip& sound = Loaded(clip);
    const std::lock_guard lock(_mutex);
    // A parameter not yet set gets an entry of 0 dB. SetLevel later writes to that same entry,
    // which is how it reaches voices already playing.
    const float& decibels = _levels[parameter];
    _voices.push_back({VoiceId{++_lastId}, clip, &sound, &decibels, loop, Gain(decibels)});
    return _voices.back().id;
}

void Mixer::SetLooping(VoiceId id, bool loop) {
    const std::lock_guard lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end()) voice->loop = loop;
}

void Mixer::Stop(VoiceId id) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_voices, [=](const Voice& voice) { return voice.id == id; });
}

std::vector<std::string> Mixer::Sounding() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    std::ranges::transform(_voices, std::back_inserter(names), &Voice::name);
    return names;
}

void Mixer::SetLevel(const std::string& parameter, float decibels) {
    const std::lock_guard lock(_mutex);
    _levels[parameter] = decibels;
}

float Mixer::Level(const std::string& parameter) const {
    const std::lock_guard lock(_mutex);
    const auto level = _levels.find(parameter);
    return level == _levels.end() ? 0 : level->second;
}

void Mixer::Voice::AddTo(std::span<float> out) {
    const float wanted = Gain(*decibels);
    const std::size_t channels = clip->Channels();
    // A loop that starts over finds its beginning decoded already.
    const std::vector<std::int16_t>& samples = clip->DecodedTo(frame + out.size() / 2);
    for (std::size_t i = 0; i + 1 < out.size() && !Ended(); i += 2) {
        if (frame >= clip->Frames()) frame = 0;
        const std::size_t first = frame++ * channels;
        // Covers 1/441 of the gap per frame; the snap ends an approach that would otherwise go on
        // and on.
        gain = std::abs(wanted - gain) < 1e-6f ? wanted : gain + (wanted - gain) * GainEasing;
        // A broken stream can hold fewer samples than its header promised. Those frames pass in
        // silence, and the voice still ends on time.
        if (first + channels > samples.size()) continue;
        out[i] += samples[first] * gain / 32768;
        out[i + 1] += samples[first + channels - 1] * gain / 32768;
    }
}

void Mixer::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) voice.AddTo(out);
    std::erase_if(_voices, std::mem_fn(&Voice::Ended));
    Limit(out);
}

void Mixer::Limit(std::span<float> out) {
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        // The peak rises at once and sinks slowly, never below the ceiling, so quiet sound keeps a
        // factor of 1. A peak of 1.9 halves both channels alike, which keeps the stereo balance.
        _peak = std::max({Ceiling, _peak * PeakDecay, std::abs(out[i]), std::abs(out[i + 1])});
        out[i] *= Ceiling / _peak;
        out[i + 1] *= Ceiling / _peak;
    }
}

void Mixer::Skip(double seconds) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        voice.frame += RoundToInt<std::uint32_t>(seconds * SampleRate);
        // In a loop of 60,000 frames, frame 40,000 plus one second gives 84,100, which wraps to
        // 24,100.
        if (voice.loop) voice.frame %= voice.clip->Frames();
    }
    std::erase_if(_voices, std::mem_fn(&Voice::Ended));
}

}  // namespace quellmor
