// libFuzzer target for the quick JSON reader, checked against the general parser: whatever text the
// quick reader accepts, the general parser must accept too and give the very same value (kinds of
// number included, floats bit for bit); whatever the general parser refuses, the quick one refuses.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/QuickJson.h"

namespace {

bool Same(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case nlohmann::json::value_t::number_float: {
            const double x = a.get<double>(), y = b.get<double>();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case nlohmann::json::value_t::array:
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!Same(a[i], b[i])) return false;
            return true;
        case nlohmann::json::value_t::object:
            if (a.size() != b.size()) return false;
            for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt)
                if (it.key() != jt.key() || !Same(it.value(), jt.value())) return false;
            return true;
        default:
            return a == b;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<nlohmann::json> quick = engine::ParsePlainJson(text);
    if (!quick) return 0;  // left to the general parser
    nlohmann::json general;
    try {
        general = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        __builtin_trap();  // the quick reader took text the general parser refuses
    }
    if (!Same(*quick, general)) __builtin_trap();
    return 0;
}
