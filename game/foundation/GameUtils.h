#pragma once
// The studio framework's shared helpers.
#include <optional>
#include <string>

#include "game/flow/VantGameConfig.h"

namespace Vantrix {

class GameUtils {
public:
    // The settings file's record when the file exists (nothing when it holds another class or
    // cannot be read); otherwise the defaults overlaid by the "VantGameConfig" asset. Read anew at
    // every call.
    static std::optional<VantGameConfig> LoadSDKSettings();

    // Opens the store page of this application ("market://details?id=" and its identifier);
    // `gameId` is not used.
    static void OpenAppStoreGame(const std::string& gameId = "");
};

}  // namespace Vantrix
