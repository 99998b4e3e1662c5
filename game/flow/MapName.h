#pragma once
#include <cstdint>

// The maps of the game scene; the numbers are those of the saved scene data.
enum class MapName : std::int32_t { Meteori = 0, Space = 1, Map_1 = 2, Map_2 = 3, Map_3 = 4, Map_4 = 5, Map_5 = 6 };
