// libFuzzer target for the ad network settings reader. Any input may be refused with an exception
// naming the file; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/services/AdNetworkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)engine::AdNetworkSettings::FromText(std::string_view(reinterpret_cast<const char*>(data), size),
                                                  "ad-networks.json");
    } catch (const std::exception&) {
    }
    return 0;
}
