/*
 * Update compares real time with the next due time in _timer, builds the text from the unscaled
 * frame time, and sets a new due time only after a rate was produced. Awake passes the shared
 * Instance to the singleton rule.
 */
#include "game/foundation/decorations/FpsCounter.h"

#include "engine/core/Time.h"
#include "game/foundation/LogUtils.h"
#include "game/foundation/SingletonRule.h"

std::string FpsCounter::RateText(float frameSeconds) {
    // A frame of 0.016 s gives about 62.5, cut to "FPS: 62"; the negated test also catches
    // not-a-number.
    if (!(frameSeconds > 0)) return "";
    return "FPS: " + std::to_string(static_cast<long long>(1.0 / static_cast<double>(frameSeconds)));
}

void FpsCounter::Awake() { SingletonRule::Apply(*this, Instance, isKeptAcrossScenes); }

void FpsCounter::Update() {
    const float now = engine::Time::RealtimeSinceStartup();
    if (!(now > _timer)) return;
    const std::string text = RateText(engine::Time::UnscaledDeltaTime());
    if (text.empty()) return;  // a frame of no length has no rate: wait for the next one
    if (_fpsText != nullptr) _fpsText->SetText(text);
    LogUtils::Log(text);
    _timer = now + _hudRefreshRate;
}
