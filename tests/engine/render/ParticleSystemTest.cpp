/*
 * Drives a ParticleSystem through an Engine frame by frame and checks its particle count, play
 * state and particle values. Each test constructs its Engine before the helper creates the object
 * and component, sets the emission fields, then calls Play, Emit or relies on playOnAwake. A frame
 * advances time by 1/60 second, so the expected counts follow from frames, rate and burst times.
 * The last test goes on to the drawn picture, using the shared stage helpers.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

using engine::Engine;
using engine::EngineConfig;
using engine::GameObject;
using engine::ParticleSystem;

namespace {

// Settings that make counting easy, set before the creation calls as a scene would.
ParticleSystem& AddSystem(const char* name = "Fx", engine::Transform* parent = nullptr,
                          bool playOnAwake = false) {
    auto& go = GameObject::Create(name, parent);
    // The object stays inactive while the fields are set, because enabling it is what starts a
    // system with playOnAwake. Were it active from the start, the component could begin before its
    // settings are in place.
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    // Longer than the longest run here, 180 frames or 3 seconds, so unless a test shortens it the
    // count equals what was emitted.
    ps.startLifetime = 100;
    ps.playOnAwake = playOnAwake;
    go.SetActive(true);
    return ps;
}

TEST(ParticleSystemTest, EmitsBurstsAndRateOverAFixedNumberOfFrames) {
    struct Case {
        const char* what;
        float rate;
        std::vector<engine::ParticleBurst> bursts;
        float duration;
        bool looping;
        int frames;
        int expected;
    };
    // Bursts are {time, count}. In the repeating case 121 frames reach just past 2 seconds, so a
    // 1-second cycle fires at 0, 1 and 2 and gives 3 * 4 = 12. The 0.5-second burst is checked at
    // frames 29 and 31, on either side of the exact frame 30, where rounding could decide.
    const Case cases[] = {
        {"one burst at the start", 0, {{0, 30}}, 5, true, 1, 30},
        {"burst waits for its time", 0, {{0.5f, 7}}, 5, true, 29, 0},
        {"burst at its time", 0, {{0.5f, 7}}, 5, true, 31, 7},
        {"rate over one second", 10, {}, 5, true, 60, 10},
        {"rate over a second and a half", 20, {}, 5, true, 90, 30},
        {"burst repeats each cycle", 0, {{0, 4}}, 1, true, 121, 12},
        {"no repeat without looping", 0, {{0, 4}}, 1, false, 121, 4},
        {"emission ends with the cycle", 10, {}, 1, false, 180, 10},
        {"rate and burst together", 6, {{0.25f, 2}}, 5, true, 60, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        ParticleSystem& ps = AddSystem();
        ps.rateOverTime = c.rate;
        ps.bursts = c.bursts;
        ps.duration = c.duration;
        ps.looping = c.looping;
        ps.Play();
        e.RunFrames(c.frames);
        EXPECT_EQ(ps.ParticleCount(), c.expected);
    }
}

TEST(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    Engine e;
    ParticleSystem& ps = AddSystem();
    ps.startLifetime = 0.5f;
    ps.bursts = {{0, 5}};
    ps.looping = false;
    // Emission is over after 6 frames, so from then on IsPlaying stays true just because particles
    // are still alive.
    ps.duration = 0.1f;
    ps.Play();
    e.RunFrames(30);  // born in the first frame, 29 frames old
    EXPECT_EQ(ps.ParticleCount(), 5);
    EXPECT_TRUE(ps.IsPlaying());
    e.RunFrame();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());  // cycle over and nothing left
}

TEST(ParticleSystemTest, StopEndsEmissionAndLetsParticlesLiveOrClears) {
    Engine e;
    ParticleSystem& ps = AddSystem();
    // One particle per frame, so counts below can be read as frames of emission.
    ps.rateOverTime = 60;
    ps.Play();
    e.RunFrames(10);
    EXPECT_EQ(ps.ParticleCount(), 10);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    e.RunFrames(10);
    EXPECT_EQ(ps.ParticleCount(), 10);
    // The second argument clears the living particles; the plain Stop above left all 10 in place.
    ps.Stop(true, true);
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    e.RunFrames(2);
    EXPECT_EQ(ps.ParticleCount(), 2);
}

TEST(ParticleSystemTest, PlayWhilePlayingDoesNotRestartTheCycle) {
    Engine e;
    ParticleSystem& ps = AddSystem();
    ps.bursts = {{0, 3}};
    ps.Play();
    e.RunFrames(5);
    ps.Play();
    e.RunFrames(5);
    // A restart at the second Play would fire the burst at time 0 again and give 6 particles, with
    // a playback time of 5/60.
    EXPECT_EQ(ps.ParticleCount(), 3);
    EXPECT_NEAR(ps.PlaybackTime(), 10 / 60.0f, 1e-5);
}

TEST(ParticleSystemTest, PlayWithChildrenStartsEverySystemOnActiveObjectsBelow) {
    Engine e;
    ParticleSystem& root = AddSystem("Root");
    ParticleSystem& child = AddSystem("Child", &root.GetTransform());
    ParticleSystem& grandchild = AddSystem("Grandchild", &child.GetTransform());
    ParticleSystem& hidden = AddSystem("Hidden", &root.GetTransform());
    hidden.GetGameObject().SetActive(false);
    root.Play();
    EXPECT_TRUE(root.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(grandchild.IsPlaying());
    EXPECT_FALSE(hidden.IsPlaying());
    // Stop reaches the descendants by default, as Play does; passing false, as below, limits the
    // call to the one system.
    root.Stop();
    EXPECT_FALSE(grandchild.IsPlaying());
    child.Play(false);
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_FALSE(grandchild.IsPlaying());
}

TEST(ParticleSystemTest, PlayOnAwakeStartsWhenEnabledAndDeactivationClears) {
    Engine e;
    ParticleSystem& ps = AddSystem("Fx", nullptr, true);
    // Set after the system was enabled but before the first frame, so it still governs all three
    // frames.
    ps.rateOverTime = 60;
    e.RunFrames(3);
    EXPECT_EQ(ps.ParticleCount(), 3);
    ps.GetGameObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    ps.GetGameObject().SetActive(true);  // played again by its enable call
    EXPECT_TRUE(ps.IsPlaying());
}

TEST(ParticleSystemTest, GravityPullsAndTheSameSeedRepeatsTheRun) {
    auto run = [](unsigned seed) {
        EngineConfig config;
        config.seed = seed;
        // The seed goes in through the engine's config, so each run needs an engine of its own to
        // start from the same random state.
        Engine e(std::move(config));
        ParticleSystem& ps = AddSystem();
        ps.bursts = {{0, 20}};
        ps.startSpeed = {1, 3};
        ps.gravityModifier = 1;
        ps.shape = engine::ParticleShape::Circle;
        ps.Play();
        e.RunFrames(31);
        // The lambda's deduced return type drops any reference, so the result is handed out by
        // value and not as a reference into the engine that ends here.
        return ps.Particles();
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 20u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_GE(a[i].velocity.Magnitude(), 0.0f);
    }
    EXPECT_NE(a[0].position, c[0].position);
    // Half a second of 9.81 units/s^2 takes 4.9 units/s off the upward speed of every particle.
    float lowest = 1e9f;
    // Start speeds are at most 3 in any direction, so a particle fired upwards may end above the
    // limit. The lowest one passes if it started level or downwards: 0 - 4.905 is below -4.89.
    for (auto& p : a) lowest = std::min(lowest, p.velocity.y);
    EXPECT_LT(lowest, -4.9f + 0.01f);
}

TEST(ParticleSystemTest, ConeEmitsAlongTheObjectsUpWithinItsAngle) {
    Engine e;
    ParticleSystem& ps = AddSystem();
    ps.GetTransform().SetEulerAngles({0, 0, -90});  // up turns to world right
    ps.shapeAngle = 10;
    ps.shapeRadius = 0;
    ps.startSpeed = 2;
    // Emit creates the particles at once, without Play or a frame, so the velocities are still
    // those given at birth.
    ps.Emit(50);
    for (auto& p : ps.Particles()) {
        // World right is the cone's axis here, so atan2 gives the deviation from it directly: a
        // particle at the rim has velocity (1.97, 0.35), which is 10 degrees.
        float angle = std::atan2(p.velocity.y, p.velocity.x) * engine::Mathf::Rad2Deg;
        EXPECT_LE(std::fabs(angle), 10.0f + 1e-3f);
        EXPECT_NEAR(p.velocity.Magnitude(), 2, 1e-4);
    }
}

TEST(ParticleSystemTest, ColourOverLifetimeShowsOnScreen) {
    using namespace rendertest;
    Engine e;
    MakeStage();
    ParticleSystem& ps = AddSystem();
    ps.startSpeed = 0;
    ps.startSize = 3;
    // With no radius and no speed the particle stays at the origin, and its size of 3 covers the
    // sampled pixel.
    ps.shapeRadius = 0;
    ps.startLifetime = 1;
    ps.bursts = {{0, 1}};
    ps.looping = false;
    ps.colorOverLifetime = true;
    ps.colorStart = {1, 0, 0, 1};
    ps.colorEnd = {0, 0, 1, 1};
    ps.sprite = WhiteSprite();
    ps.Play();
    e.RunFrame();
    EXPECT_EQ(PixelAt(engine::Renderer::Current().GrabFrame(), {0, 0}), Rgb(255, 0, 0));
    e.RunFrames(45);  // three quarters of its life
    auto p = PixelAt(engine::Renderer::Current().GrabFrame(), {0, 0});
    // At 0.75 of the way from red to blue, red is 255 * 0.25 = 64 and blue is 255 * 0.75 = 191.
    EXPECT_NEAR(p.r, 64, 3);
    EXPECT_NEAR(p.b, 191, 3);
}

}  // namespace
