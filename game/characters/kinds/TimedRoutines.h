#pragma once
// The short timed routines with which a character kind holds one of its states for a while. A kind
// keeps the handle of the last routine it started: starting another stops that one first (stopping
// one that has ended does nothing), and the handle is never emptied. Waits count game time.
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

class CharacterBase;
class CharacterBaseState;

namespace TimedRoutines {

// Stops the routine `routine` names, starts `next` on `owner` (its first step runs at once) and
// keeps the new handle in `routine`.
void Restart(engine::Behaviour& owner, engine::RoutineHandle& routine, engine::Routine next);

// Switch to `held`, wait `seconds`, switch to `rest`.
engine::Routine HoldThenRest(CharacterBase& character, CharacterBaseState& held, float seconds, CharacterBaseState& rest);

// Remember the current state in `lastState`, switch to `held`, wait `seconds`, switch back to what
// `lastState` holds then. Restarted while `held` is still shown, it keeps the state remembered
// before, so the character never returns to `held` itself.
engine::Routine HoldThenReturn(CharacterBase& character, CharacterBaseState& held, float seconds,
                               CharacterBaseState*& lastState);

}  // namespace TimedRoutines
