#pragma once
// One test of an ending record: a counter against a bound.
#include <cstdint>
#include <memory>

#include "game/endings/TrackingValue.h"

enum class ConditionType : std::int32_t { GreaterOrEquals = 0, LessOrEquals = 1 };

struct Condition {
    std::shared_ptr<TrackingValue> trackingValue;
    ConditionType conditionType = ConditionType::GreaterOrEquals;
    int conditionValue = 0;

    // LessOrEquals tests <=; every other type tests >=. A condition without a counter fails.
    bool IsCondition() const;
};
