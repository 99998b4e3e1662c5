// libFuzzer target for the remote-configuration fetch file. Any input may be refused with an
// exception naming the file; nothing else may happen, and every fetched value can be read.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/services/RemoteConfigService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::RemoteConfigFetch fetch;
    try {
        fetch = engine::RemoteConfigService::ParseFetch(std::string_view(reinterpret_cast<const char*>(data), size),
                                                        "remote-config.json");
    } catch (const std::exception&) {
        return 0;
    }
    if (fetch.values)
        for (const auto& [key, value] : fetch.values->items()) {
            const engine::RemoteConfigValue read(value);
            (void)read.StringValue();
            (void)read.DoubleValue();
        }
    return 0;
}
