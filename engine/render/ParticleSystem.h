#pragma once
// A simple 2D particle emitter. Particles live in world space: born at the object's position (spread
// by the shape), moving at their start speed along the shape's direction, pulled down by gravity
// times gravityModifier, tinted by startColor (times colorStart..colorEnd over their life when
// colorOverLifetime is set), and removed when their lifetime is over. Simulated in the late-frame
// phase on game time; random choices come from the engine's Random, so runs repeat.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// A value picked uniformly between min and max for each particle (a constant when they are equal).
struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of `duration`
    int count = 0;
};

enum class ParticleShape {
    Circle,  // anywhere within shapeRadius, moving outward
    Cone     // along a line of 2 * shapeRadius across the object's up, within shapeAngle of up
};

class ParticleSystem final : public Behaviour, public WorldDrawable {
public:
    float duration = 5.0f;  // length of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // plays whenever the component becomes enabled
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};  // world units across
    Color startColor = Color::White();
    bool colorOverLifetime = false;
    Color colorStart = Color::White(), colorEnd = Color::White();
    float gravityModifier = 0.0f;  // times 9.81 units/s^2 downward
    float rateOverTime = 10.0f;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;  // degrees either side of up
    int maxParticles = 1000;
    std::shared_ptr<Sprite> sprite;  // empty: a soft round dot
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size;
        Color color;
    };

    // Starts emitting from the beginning of the cycle, unless it is emitting already. withChildren:
    // every system on this object and its active descendants (none when this object is inactive).
    void Play(bool withChildren = true);
    // Ends emission; living particles play out unless clear is set.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);

    // From Play until Stop, or until a non-looping cycle has ended and its last particle is gone.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float PlaybackTime() const { return static_cast<float>(time_); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // One simulation step of dt seconds (the late-frame call runs it with the frame's game time).
    void Simulate(float dt);

    bool ShouldDraw() const override { return Enabled() && !particles_.empty(); }
    const std::string& DrawSortingLayer() const override { return sortingLayerName; }
    int DrawSortingOrder() const override { return sortingOrder; }
    void DrawWorld(SpriteBatch& batch) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void EmitOver(double dt);
    std::vector<Particle> particles_;
    double time_ = 0;
    bool playing_ = false, emitting_ = false;
};

}  // namespace engine
