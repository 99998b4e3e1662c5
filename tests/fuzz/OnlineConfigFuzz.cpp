// libFuzzer target for the online settings reader (online.json). Any input may be refused with an
// exception; nothing else may happen. Accepted settings hold only values their users can take.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/services/VantrixOnlineConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Vantrix::VantrixOnlineConfig;
    VantrixOnlineConfig config;
    try {
        config = VantrixOnlineConfig::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "online.json");
    } catch (const std::exception&) {
        return 0;
    }
    if (config.requestTimeoutMs <= 0 || config.requestTimeoutMs > INT_MAX || config.probeTimeoutMs <= 0 ||
        config.probeTimeoutMs > INT_MAX || config.maxReplyBytes == 0)
        __builtin_trap();
    (void)config.ProbeUrlFor("fa-IR");
    return 0;
}
