#pragma once
// Writes doubles the way the game's number texts show them: the shortest form that reads back as
// the same value, no group separators, the given decimal separator, an exponent ("1E+15") from
// 16 integer digits up and below 1e-4.
#include <string>

namespace Lumeno {

std::string ShortestNumberText(double value, const std::string& decimalSeparator);
// Rounds to `digits` decimals with midpoints going to the even neighbour.
double RoundHalfToEven(double value, int digits);

}  // namespace Lumeno
