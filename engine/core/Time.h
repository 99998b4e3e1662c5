#pragma once
// Game time (scaled, clamped), unscaled frame time and real time, read by everything in the frame.

namespace engine {

struct TimeState {
    double gameTime = 0, deltaTime = 0;
    double unscaledTime = 0, unscaledDeltaTime = 0;
    double realtime = 0;  // real seconds since start, sampled at the start of the frame
    double timeScale = 1.0;
    double maximumDeltaTime = 1.0 / 3.0;
    double fixedDeltaTime = 0.02;
    double fixedAccumulator = 0;
    long long frameCount = 0;
    int targetFrameRate = -1;  // -1: as fast as the display allows
    bool inFixedStep = false;
    double gameTimeCarry = 0, unscaledTimeCarry = 0;  // compensated sums keep long runs exact
};

// Static view of the current engine's time, in the units the game reads.
class Time {
public:
    static float GameTime();
    static double GameTimeAsDouble();
    static float DeltaTime();  // fixed delta inside a physics step
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float UnscaledDeltaTime();
    static float RealtimeSinceStartup();
    static double RealtimeAsDouble();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static long long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
