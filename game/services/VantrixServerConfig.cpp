/*
 * Turns the online settings into a base address, loading them afresh at each call.
 */
#include "game/services/VantrixServerConfig.h"

#include "game/services/VantrixOnlineConfig.h"

namespace Vantrix {

std::string VantrixServerConfig::BASE_PATH() {
    auto config = VantrixOnlineConfig::Load();
    return config ? config->baseUrl : std::string();
}

}  // namespace Vantrix
