/*
 * Shows one state, waits, then switches to another, and swaps such coroutines on an owner through
 * a single handle.
 */
#include "game/characters/kinds/TimedRoutines.h"

#include "engine/routine/Waits.h"
#include "game/characters/CharacterBase.h"

namespace TimedRoutines {

void Restart(engine::Behaviour& owner, engine::RoutineHandle& routine, engine::Routine next) {
    if (routine) owner.StopRoutine(routine);
    routine = owner.StartRoutine(std::move(next));
}

// The character and rest references are used after the wait, so they must outlive the routine; the
// kinds pass themselves and their own members.
engine::Routine HoldThenRest(CharacterBase& character, CharacterBaseState& held, float seconds, CharacterBaseState& rest) {
    character.SwitchState(held);
    co_await engine::WaitSeconds(seconds);
    character.SwitchState(rest);
}

engine::Routine HoldThenReturn(CharacterBase& character, CharacterBaseState& held, float seconds,
                               CharacterBaseState*& lastState) {
    if (character.CurrentState() != &held) lastState = character.CurrentState();
    character.SwitchState(held);
    co_await engine::WaitSeconds(seconds);
    // Null when the character had no state as the hold began; the held state then simply stays.
    if (lastState) character.SwitchState(*lastState);
}

}  // namespace TimedRoutines
