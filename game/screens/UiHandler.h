#pragma once
// The base of every full-screen panel: shown and hidden only through TurnOn and TurnOff, which fade
// the panel's group on real time, optionally freeze game time while it is up, and start the
// panel's own entry routine.
#include <any>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/OpacityGroup.h"

class UiHandler : public engine::Behaviour {
public:
    engine::Ref<engine::OpacityGroup> canvasGroup;
    float fadeInDur = 0.25f;
    float fadeOutDur = 0.25f;
    bool pauseGame = false;
    float currentTimeScale = 0;

    // A turn-on stops a fade-out still under way, so the panel ends shown.
    virtual void TurnOn(std::any value);
    void TurnOn() { TurnOn(std::any{}); }
    // A turn-off also stops the entry routine if it has not finished, so nothing it would still do
    // (freezing the game, blocking ads) happens to a panel that is going away.
    virtual void TurnOff();

    bool IsTurnedOn() const { return m_isOn; }

protected:
    // The panel's entry routine, started on the panel by TurnOn.
    virtual engine::Routine OnTurnOn(std::any value) = 0;

private:
    engine::Tween m_fadeIn, m_fadeOut;
    std::optional<engine::RoutineHandle> m_entry;
    bool m_isOn = false;
    bool m_holdsTime = false;  // this panel's TurnOn froze the game and its TurnOff gives time back
};
