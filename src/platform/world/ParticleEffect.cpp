/*
 * Play picks a seed and resets the clock, OnUpdate advances that clock until the last particle
 * must be gone, and Draw rebuilds each visible particle from seed and time. No particle is stored
 * between frames, so the emitters' data, the seed and the two times are the whole state. Drawing
 * changes none of it.
 */
#include "platform/world/ParticleEffect.h"

#include "platform/base/Numbers.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Painter.h"

namespace quellmor {
namespace {

struct EffectSeeds {
    Random random{0};
};

struct Particle {
    Affine transform;
    float size = 0;
    Color color;
};

/// Everything about a particle follows from its seed and its age.
std::optional<Particle> ParticleAt(const ParticleEmitter& emitter, std::uint64_t seed, float age) {
    // The generator restarts from the same seed in each frame, so the order of the draws below is
    // part of a particle's look. A draw added, moved or made conditional changes every value after
    // it.
    Random random(seed);
    const auto draw = [&](const Spread& spread) {
        return Lerp(spread.front(), spread.back(), static_cast<float>(random.NextDouble()));
    };
    const auto aroundZero = [&] { return static_cast<float>(random.NextDouble()) - 0.5f; };

    const float life = age / draw(emitter.lifetime);
    if (life >= 1) return std::nullopt;

    const float direction = draw(emitter.direction);
    // With drag the distance grows ever more slowly: at a drag of 2 a particle never gets further
    // than half a second's worth of its speed.
    const float coasted = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    float distance = draw(emitter.radius);
    distance += draw(emitter.speed) * coasted;
    const Vec2 start = emitter.area * Vec2{aroundZero(), aroundZero()};
    const Vec2 position = start + Vec2{distance, 0}.Rotated(direction) + emitter.gravity * (age * age / 2);

    float rotation = draw(emitter.rotation) + (emitter.pointsOutward ? direction : 0);
    rotation += draw(emitter.spin) * age;
    const float size = draw(emitter.size) * Evaluate(emitter.scale, life, Ease::Out);
    Color color = emitter.colors[random.Next(static_cast<int>(emitter.colors.size()))];
    color.a *= Evaluate(emitter.opacity, life);
    return Particle{Affine::Of(position, rotation, {1, 1}), size, color};
}

}  // namespace

void ParticleEffect::Play() {
    _data = &GetEngine().services.assets.GetEffect(_name);
    // The seed comes from a generator kept with the scene and shared by its effects, so two
    // effects started together still differ.
    _seed = GetScene().Local<EffectSeeds>().random.NextBits();
    _time = 0;
    _stopTime = std::numeric_limits<double>::infinity();
    _playing = true;
}

void ParticleEffect::Stop() {
    // Taking the earlier time lets a second call leave the first stop in force.
    _stopTime = std::min(_stopTime, _time);
}

// The time after which the emitter bears nothing: for a looping effect only Stop sets it,
// otherwise the emitter's own span can end it sooner.
double ParticleEffect::LastBirth(const ParticleEmitter& emitter) const {
    return _data->loop ? _stopTime : std::min<double>(_stopTime, emitter.delay + emitter.duration);
}

void ParticleEffect::OnUpdate(float deltaTime) {
    if (!_playing) return;
    _time += deltaTime;
    // An emitter counts as alive until a particle born at the last moment has lived the longest
    // lifetime, so a looping effect goes on until it is stopped.
    _playing = std::ranges::any_of(_data->emitters, [this](const ParticleEmitter& emitter) {
        return _time < LastBirth(emitter) + emitter.lifetime.back();
    });
    if (_playing) return;

    if (ending == Ending::Deactivate) Owner().SetActive(false);
    if (ending == Ending::Destroy) Owner().Destroy();
    onStopped.Raise();
}

void ParticleEffect::Draw(Painter& painter, const ViewState& view) {
    if (!_playing) return;
    // Restarting from the effect's seed hands each emitter the same seed in every frame, as long
    // as their order stays the same.
    Random seeds(_seed);
    for (const ParticleEmitter& emitter : _data->emitters) DrawEmitter(painter, view, emitter, seeds.NextBits());
}

void ParticleEffect::DrawEmitter(Painter& painter, const ViewState& view, const ParticleEmitter& emitter,
                                 std::uint64_t seed) const {
    const double elapsed = _time - emitter.delay;
    // Measured from the end of the delay and frozen at the last birth, while elapsed runs on to
    // age the particles. It is negative during the delay, and stays so if Stop came before the
    // delay was over.
    const double emitting = std::min(_time, LastBirth(emitter)) - emitter.delay;
    if (emitting < 0) return;

    const Picture& picture = GetEngine().services.assets.GetPicture(emitter.picture);
    const Affine toPixels = view.matrix * Affine::Of({}, 0, Vec2::All(unit));
    ViewState placed = view;
    const auto draw = [&](std::int64_t number, double age) {
        const auto particle = ParticleAt(emitter, seed + number, static_cast<float>(age));
        if (!particle) return;
        placed.matrix = toPixels * particle->transform;
        painter.DrawSprite(placed, picture, Rect::Around({}, picture.size * (particle->size / picture.size.x)),
                           particle->color * color, emitter.glow ? Blend::Glow : Blend::Cover);
    };

    // Burst particles take negative numbers and the steady stream counts from 0, so no two share a
    // seed. The whole burst is born when the delay ends.
    for (int number = 1; number <= emitter.burst; ++number) draw(-number, elapsed);
    if (emitter.rate <= 0) return;
    // Skips particles that have outlived even the longest lifetime. At 10 a second, 5 seconds in
    // and with lifetimes up to 2, only numbers 30 to 50 are tried.
    const auto oldest = Saturate<std::int64_t>(std::max(0.0, elapsed - emitter.lifetime.back()) * emitter.rate);
    const auto newest = Saturate<std::int64_t>(emitting * emitter.rate);
    for (std::int64_t number = oldest; number <= newest; ++number) {
        draw(number, elapsed - static_cast<double>(number) / emitter.rate);
    }
}

}  // namespace quellmor
