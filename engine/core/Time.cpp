/*
 * Answers time queries from the current engine's TimeState, looked up anew on each call, so a
 * value set here shows in the next read.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

static TimeState& T() { return Engine::Current().TimeData(); }

// Near 100000 seconds a float moves in steps of about 0.008, so small differences late in a run
// need the double form.
float Time::GameTime() { return static_cast<float>(T().gameTime); }
double Time::GameTimeAsDouble() { return T().gameTime; }
float Time::DeltaTime() {
    auto& t = T();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return T().unscaledTime; }
float Time::UnscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::RealtimeAsDouble() { return T().realtime; }
float Time::TimeScale() { return static_cast<float>(T().timeScale); }
// Negative scales become 0, and so does NaN, as std::max keeps its first argument when the
// comparison fails.
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
// The floor keeps the step above zero: 0 is stored as 0.0001.
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(1e-4f, seconds); }
float Time::MaximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) { T().maximumDeltaTime = std::max(1e-4f, seconds); }
long long Time::FrameCount() { return T().frameCount; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace engine
