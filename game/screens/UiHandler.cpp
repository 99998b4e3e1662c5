/*
 * Shows and hides a panel, keeping the entry routine, the fades and the held time scale as state
 * between calls. TurnOn freezes time if asked, activates the object, fades it in and starts the
 * entry routine. TurnOff gives time back at once but, when there is a group to fade, deactivates
 * the object only after the fade.
 */
#include "game/screens/UiHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {
engine::Tween Fade(engine::OpacityGroup& group, float to, float duration) {
    // Running on the real clock keeps the fade moving while the time scale is 0.
    return engine::Tweens::To(
               group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, to, duration)
        .SetUpdate(engine::UpdateClock::Real);
}
}  // namespace

void UiHandler::TurnOn(std::any value) {
    // Testing m_holdsTime keeps a repeated TurnOn from saving the frozen scale: opened at 1 and
    // then opened again, currentTimeScale stays 1 and not 0.
    if (pauseGame && !m_holdsTime) {
        currentTimeScale = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0);
        m_holdsTime = true;
    }
    m_fadeOut.Kill();
    m_fadeIn.Kill();
    if (canvasGroup) canvasGroup->SetAlpha(0);
    GetGameObject().SetActive(true);
    m_isOn = true;
    if (canvasGroup) m_fadeIn = Fade(*canvasGroup, 1.0f, fadeInDur);
    if (m_entry) StopRoutine(*m_entry);
    m_entry = StartRoutine(OnTurnOn(std::move(value)));
}

void UiHandler::TurnOff() {
    if (pauseGame && m_holdsTime) {
        engine::Time::SetTimeScale(currentTimeScale);
        m_holdsTime = false;
    }
    if (m_entry) {
        StopRoutine(*m_entry);
        m_entry.reset();
    }
    m_isOn = false;
    m_fadeOut.Kill();
    if (!canvasGroup) {
        GetGameObject().SetActive(false);
        return;
    }
    // The reference is tested again when the fade completes, because the object may have been
    // destroyed in the meantime.
    engine::Ref<engine::GameObject> self(&GetGameObject());
    m_fadeOut = Fade(*canvasGroup, 0.0f, fadeOutDur).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}
