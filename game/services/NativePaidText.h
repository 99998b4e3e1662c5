#pragma once
// The paid amount of a native ad as the views log it: units of the currency as a single-precision
// number in its shortest form, a blank and the currency code.
#include <sstream>
#include <string>

#include "engine/services/AdTypes.h"

inline std::string NativePaidText(const engine::AdValue& value) {
    std::ostringstream out;
    out << static_cast<float>(static_cast<double>(value.valueMicros) / 1000000.0) << " " << value.currencyCode;
    return out.str();
}
