/*
 * Emits, moves, ages and draws 2D particles kept in one vector per system. Each late update runs
 * Simulate, which first ages and moves the living particles, then lets EmitOver turn the elapsed
 * time and the bursts into calls to Emit. Emission and playback are separate flags: emitting_
 * gates new particles, while playing_ stays set after a non-looping cycle until the vector is
 * empty. Drawing only reads the vector and falls back to a generated dot shared by systems without
 * a sprite.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

ProcessLocal<std::shared_ptr<Sprite>> defaultDot;

// A white disc whose alpha falls off toward the rim.
const std::shared_ptr<Sprite>& DefaultDot() {
    auto& dot = defaultDot.Value();
    if (!dot) {
        constexpr int n = 32;
        auto texture = std::make_shared<Texture2D>(n, n);
        texture->name = "Particle Dot";
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f;
                float dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
                float r = std::sqrt(dx * dx + dy * dy);
                // Opaque up to two thirds of the radius, then a straight fade: r = 5/6 gives 0.5,
                // and the rim gives 0.
                float a = Mathf::Clamp01((1.0f - r) * 3.0f);
                texture->SetPixel(x, y, {1, 1, 1, a});
            }
        texture->Apply();
        dot = Sprite::Create(texture, {0, 0, n, n}, {0.5f, 0.5f}, n);
    }
    return dot;
}

Uint8 ToByte(float v) {
    return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

// A constant range draws nothing from Random, so giving it a width shifts every later random
// choice.
float FloatRange::Pick() const {
    return min == max ? min : Random::Range(min, max);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return GetGameObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::PlaySelf() {
    if (emitting_) return;
    time_ = 0;
    playing_ = emitting_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->PlaySelf();
}

// Living particles keep moving after a plain stop because Simulate does not look at playing_.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->emitting_ = p->playing_ = false;
        if (clear) p->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->particles_.clear();
        if (!p->emitting_) p->playing_ = false;
    }
}

// Particles beyond maxParticles are dropped, not held back for later.
void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    Vector2 origin = t.Position();
    Vector2 up = t.Up(), right = t.Right();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        Vector2 dir;
        if (shape == ParticleShape::Circle) {
            float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
            // The square root spreads births evenly over the area: a value of 0.25 lands at half
            // the radius, which encloses a quarter of the disc.
            float distance = shapeRadius * std::sqrt(Random::Value());
            dir = {std::cos(angle), std::sin(angle)};
            p.position = origin + dir * distance;
        } else {
            float spread = Random::Range(-shapeAngle, shapeAngle) * Mathf::Deg2Rad;
            float along = Random::Range(-shapeRadius, shapeRadius);
            dir = up * std::cos(spread) - right * std::sin(spread);
            p.position = origin + right * along;
        }
        p.velocity = dir * startSpeed.Pick();
        p.age = 0;
        p.lifetime = startLifetime.Pick();
        p.size = startSize.Pick();
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitOver(double dt) {
    // Guarded so a zero duration cannot spin forever.
    const double cycle = std::max(static_cast<double>(duration), 1e-3);
    constexpr double eps = 1e-9;
    double remaining = dt;
    for (int guard = 0; remaining > eps && emitting_ && guard < 10000; ++guard) {
        double t0 = time_, t1 = std::min(t0 + remaining, cycle);
        // Differences of whole counts carry fractions across steps without a separate accumulator:
        // at rate 10, going from 0.096 to 0.112 s crosses floor 0 to 1 and emits one. The eps
        // keeps a product just under a whole number from being counted late.
        int due = static_cast<int>(std::floor(rateOverTime * t1 + eps) - std::floor(rateOverTime * t0 + eps));
        // The window includes t0 but not t1, so a burst on a step boundary fires once; its time
        // must lie below the cycle length to fire.
        for (const auto& b : bursts)
            if (b.time >= t0 - eps && b.time < t1 - eps) due += b.count;
        if (due > 0) Emit(due);
        remaining -= t1 - t0;
        time_ = t1;
        if (time_ >= cycle - eps) {
            if (looping) {
                time_ = 0;
            } else {
                time_ = cycle;
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    // Living particles first, so those born in this step start at age 0.
    float fall = -kGravity * gravityModifier * dt;
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime - 1e-6f) return true;
        // Velocity changes before position, so this step already moves at the new speed.
        p.velocity.y += fall;
        p.position += p.velocity * dt;
        return false;
    });
    if (emitting_) EmitOver(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    emitting_ = playing_ = false;
    particles_.clear();
}

void ParticleSystem::LateUpdate() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::DrawWorld(SpriteBatch& batch) {
    const std::shared_ptr<Sprite>& s = sprite ? sprite : DefaultDot();
    SDL_Texture* texture = s->Texture()->Native();
    if (!texture) return;
    const Texture2D& tex = *s->Texture();
    Rect r = s->TextureRect();
    float w = static_cast<float>(tex.Width()), h = static_cast<float>(tex.Height());
    // Texture v runs opposite to the rect's y, hence 1 - y / h; the corner order must match world
    // below.
    Vector2 uv[4] = {{r.x / w, 1.0f - r.y / h},
                     {r.xMax() / w, 1.0f - r.y / h},
                     {r.xMax() / w, 1.0f - r.yMax() / h},
                     {r.x / w, 1.0f - r.yMax() / h}};
    Vector2 pivot = s->Pivot();
    for (const Particle& p : particles_) {
        Color c = p.color;
        // A particle with zero lifetime can be drawn once after its birth, so it takes colorEnd
        // instead of dividing by zero.
        if (colorOverLifetime)
            c = c * Color::Lerp(colorStart, colorEnd, p.lifetime > 0 ? p.age / p.lifetime : 1.0f);
        SDL_Color sc{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        if (sc.a == 0) continue;
        float x0 = p.position.x - pivot.x * p.size, y0 = p.position.y - pivot.y * p.size;
        Vector2 world[4] = {{x0, y0}, {x0 + p.size, y0}, {x0 + p.size, y0 + p.size}, {x0, y0 + p.size}};
        batch.Quad(texture, world, uv, sc, &s->Texture(), false);
    }
}

}  // namespace engine
