/*
 * Joins an ending's conditions with a short-circuiting logical and.
 */
#include "game/endings/GameEndingSO.h"

bool GameEndingSO::IsSuccess() const {
    for (const Condition& condition : conditions)
        if (!condition.IsCondition()) return false;
    return true;
}
