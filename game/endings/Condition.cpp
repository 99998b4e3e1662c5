/*
 * Compares a shared counter's current value with an inclusive bound, so equality always passes.
 */
#include "game/endings/Condition.h"

bool Condition::IsCondition() const {
    if (!trackingValue) return false;
    if (conditionType == ConditionType::LessOrEquals) return trackingValue->currentValue <= conditionValue;
    return trackingValue->currentValue >= conditionValue;
}
