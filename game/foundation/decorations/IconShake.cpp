/*
 * PlayShake runs a routine that waits the start delay, then starts one tween per repeat. Each
 * tween feeds a shrinking amplitude to a sine on every axis and adds the result to the rest angles
 * stored in Awake.
 */
#include "game/foundation/decorations/IconShake.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/GameUtility.h"

namespace Lumeno {

void IconShake::Awake() { localEulerAngles = GetTransform().LocalEulerAngles(); }

void IconShake::OnEnable() {
    if (autoPlay) PlayShake();
}

void IconShake::PlayShake() {
    // Stopping the earlier routine makes a second call restart the count and the start delay
    // instead of running two series side by side.
    if (routine) StopRoutine(routine);
    routine = StartRoutine(Shake_IE());
}

engine::Routine IconShake::Shake_IE() {
    int count = loop;
    co_await GameUtility::GetWait(startDelay);
    while (count != 0) {
        // A negative loop is not counted down, so it never reaches 0; 3 gives three shakes and 0
        // gives none.
        if (count > 0) --count;
        Shake();
        // Shake returns at once, so the delay runs from start to start, not from the end of a
        // wobble.
        co_await GameUtility::GetWait(delay);
    }
}

void IconShake::Shake(std::function<void()> successCallback) {
    const float start = engine::Time::RealtimeSinceStartup();
    engine::Transform& t = GetTransform();
    engine::Tweens::Value(t, maxSin, 0.0f, timeShake,
                          [this, start, &t](float amplitude) {
                              const float phase = engine::Time::RealtimeSinceStartup() - start;
                              // With shake.z 10, amplitude 30 and phase 0.1, z is turned by 30 *
                              // sin(1), about 25.2 degrees; an axis whose shake is 0 stays at
                              // rest.
                              t.SetLocalEulerAngles({localEulerAngles.x + amplitude * std::sin(phase * shake.x),
                                                     localEulerAngles.y + amplitude * std::sin(phase * shake.y),
                                                     localEulerAngles.z + amplitude * std::sin(phase * shake.z)});
                          })
        .SetEase(engine::Ease::InExpo)
        .OnComplete([this, &t, successCallback = std::move(successCallback)] {
            t.SetLocalEulerAngles(localEulerAngles);
            if (successCallback) successCallback();
        });
}

}  // namespace Lumeno
