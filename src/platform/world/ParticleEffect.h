#pragma once

#include <string>

#include "platform/engine/Viewport.h"
#include "platform/engine/Visual.h"

namespace quellmor {

struct ParticleData;
struct ParticleEmitter;

/// Plays an effect of content/effects each time it is enabled. Nothing is simulated: a particle's place follows
/// from its age when it is drawn, so an effect that nobody sees costs one addition a frame, and it never
/// takes a draw from the game's generator.
class ParticleEffect final : public Graphic {
public:
    enum class Ending { Stay, Deactivate, Destroy };

    explicit ParticleEffect(std::string effect, Ending whenStopped = Ending::Stay)
        : ending(whenStopped), _name(std::move(effect)) {}

    /// What becomes of the object once the last particle is gone.
    Ending ending;
    /// The local length of a design unit; 1 on a canvas.
    float unit = WorldUnitsPerDesignUnit;
    Event<> onStopped;

    /// Starts over.
    void Play();
    /// Lets no more particles be born.
    void Stop();
    bool Playing() const { return _playing; }

    void OnEnable() override { Play(); }
    void OnDisable() override { _playing = false; }
    void OnUpdate(float deltaTime) override;
    void Draw(Painter& painter, const ViewState& view) override;

private:
    double LastBirth(const ParticleEmitter& emitter) const;
    void DrawEmitter(Painter& painter, const ViewState& view, const ParticleEmitter& emitter,
                     std::uint64_t seed) const;

    std::string _name;
    const ParticleData* _data = nullptr;
    std::uint64_t _seed = 0;
    double _time = 0;
    double _stopTime = 0;
    bool _playing = false;
};

}  // namespace quellmor
