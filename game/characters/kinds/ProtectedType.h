#pragma once
#include <cstdint>

// Which events of its guarded characters a protector answers.
enum class ProtectedType : std::int32_t { Alive = 0, Kiss = 1, All = 2 };
