#pragma once
// The studio endpoint's paths and reply codes. The base address is a setting (online.json).
#include <string>

namespace Vantrix {

class VantrixServerConfig {
public:
    // "" when the online settings cannot be read.
    static std::string BASE_PATH();
    static constexpr const char* GAME_ADS_CONFIG_PATH = "/game-ads";
    static constexpr int SUCCESS_CODE = 200;
    static constexpr int ERROR_CODE = 500;
};

}  // namespace Vantrix
