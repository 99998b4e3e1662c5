#pragma once
#include <cstdint>

// What a pick-up hands to its collector.
enum class ObjectToolType : std::int32_t { Baseball = 0, Gun = 1, Rada = 2 };
