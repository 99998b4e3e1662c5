#include "game/foundation/GameUtils.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "game/flow/SavedRecordFile.h"
#include "game/flow/StorageConfig.h"
#include "game/flow/VantGameConfigSO.h"

namespace Vantrix {

std::optional<VantGameConfig> GameUtils::LoadSDKSettings() {
    const std::string path = engine::Application::PersistentDataPath() + StorageConfig::VANT_SETTINGS;
    if (std::filesystem::exists(path)) {
        engine::Debug::Log("Saved file found in " + path);
        try {
            return VantGameConfig::FromNrbf(saved_record_file::Read(path));
        } catch (const std::exception& e) {
            // Callers treat nothing as a record that requires no connection; the file is only read.
            engine::Debug::LogError("The settings file " + path + " cannot be read: " + e.what());
            return std::nullopt;
        }
    }
    engine::Debug::LogWarning("Saved file not found in " + path + " Generate Zero Data");
    VantGameConfig config;
    if (auto asset = engine::Resources::Load<VantGameConfigSO>("VantGameConfig")) {
        config.notificationTitle = asset->notificationTitle;
        config.isInternetConnectionRequired = asset->isInternetConnectionRequired;
        config.notificationDesc = asset->notificationDesc;
        engine::Debug::Log(std::string("Static config: ") + (config.isInternetConnectionRequired ? "True" : "False"));
    }
    return config;
}

void GameUtils::OpenAppStoreGame(const std::string& /*gameId*/) {
    engine::Application::OpenURL("market://details?id=" + engine::Application::Identifier());
}

}  // namespace Vantrix
