/*
 * Loads and saves the framework's settings record and player record, and runs small timed effects
 * as routines. The settings file has a fixed name, while the player file's name is looked up
 * through FrameworkSettings whenever a path is needed, so player loading and saving depend on that
 * configuration being valid. File failures are logged and come back as an empty result or a
 * skipped write instead of an exception. Delayed functions are handed to the framework manager,
 * which has to exist at the time of the call.
 */
#include "game/foundation/GameUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "game/flow/SavedRecordFile.h"
#include "game/flow/StorageConfig.h"
#include "game/flow/VantGameConfigSO.h"
#include "game/foundation/FrameworkSettings.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/PlayerDataRecord.h"
#include "game/services/VantrixManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Waits.h"

namespace Vantrix {

// The result has three sources: the saved file, the defaults with the asset's values when there is
// no file, or nothing when a file cannot be examined or read. Defaults are returned without being
// written, so the file first appears with SaveSDKSettings.
std::optional<VantGameConfig> GameUtils::LoadSDKSettings() {
    // The folder and the name are joined without a separator, so the constant has to bring its own
    // "/". SaveSDKSettings builds the same path, and the two must stay in step.
    const std::string path = engine::Application::PersistentDataPath() + StorageConfig::VANT_SETTINGS;
    // The non-throwing form: a file that cannot be examined (a link loop, a folder without search
    // permission) is reported, and the start goes on to the probe and the reminder.
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
        engine::Debug::LogError("The settings file " + path + " cannot be examined: " + error.message());
        return std::nullopt;
    }
    if (exists) {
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
    // Just these three fields come from the asset; without an asset the record's own defaults
    // stand.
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

std::string GameUtils::GetRuntimeInternetStatus() { return Lumeno::GameUtility::GetRuntimeInternetStatus(); }

std::optional<std::string> GameUtils::PlayerDataPath() {
    const auto settings = FrameworkSettings::Load();
    if (!settings) return std::nullopt;
    return engine::Application::PersistentDataPath() + settings->frameworkPlayerFile;
}

void GameUtils::SavePlayerData(const PlayerData& data) {
    const auto path = PlayerDataPath();
    // FrameworkSettings has already logged why the name is unknown; this entry adds that the
    // record was lost with it.
    if (!path) {
        engine::Debug::LogError("The framework player record is not saved: its file is not known");
        return;
    }
    try {
        saved_record_file::Write(*path, PlayerDataRecord::ToNrbf(data));
    } catch (const std::exception& e) {
        engine::Debug::LogError("Could not save the framework player file " + *path + ": " + e.what());
    }
}

// Null and a fresh record must not be treated alike: after null an existing file may still hold
// data that a save would replace.
std::shared_ptr<PlayerData> GameUtils::LoadPlayerData() {
    const auto path = PlayerDataPath();
    if (!path) return nullptr;
    try {
        std::error_code error;
        const bool exists = std::filesystem::exists(*path, error);
        if (error) {
            engine::Debug::LogError("The framework player file " + *path + " cannot be examined: " + error.message());
            return nullptr;
        }
        if (!exists) {
            engine::Debug::LogWarning("Saved file not found in " + *path + " Generate Zero Data");
            return std::make_shared<PlayerData>();
        }
        engine::Debug::Log("Saved file found in " + *path);
        return PlayerDataRecord::FromNrbf(saved_record_file::Read(*path));
    } catch (const std::exception& e) {
        engine::Debug::LogError("The framework player file " + *path + " cannot be read: " + e.what());
        return nullptr;
    }
}

void GameUtils::SaveSDKSettings(const VantGameConfig& data) {
    const std::string path = engine::Application::PersistentDataPath() + StorageConfig::VANT_SETTINGS;
    const VantGameConfig copy(data);
    try {
        saved_record_file::Write(path, copy.ToNrbf());
    } catch (const std::exception& e) {
        engine::Debug::LogError("Could not save the settings file " + path + ": " + e.what());
    }
}

// Grows the three axes by the same step from zero, at 5 units per second of unscaled time. For a
// target of (1, 1, 1) and frames of 0.02 seconds the step is 0.1, so it takes about ten frames.
// The object is held by reference across the waits and must outlive the routine.
engine::Routine GameUtils::ScaleInAnim(engine::GameObject& inObject) {
    engine::Transform& t = inObject.GetTransform();
    const engine::Vector3 scale = t.LocalScale();
    t.SetLocalScale({0, 0, 0});
    // Lengths are compared, not axes, so a target scale of zero skips the loop.
    while (t.LocalScale().Magnitude() < scale.Magnitude()) {
        const float step = 5 * engine::Time::UnscaledDeltaTime();
        const engine::Vector3 s = t.LocalScale();
        t.SetLocalScale({s.x + step, s.y + step, s.z + step});
        co_await engine::WaitEndOfFrame{};
    }
    // The last step may overshoot, and equal steps do not keep the proportions of an uneven scale,
    // so the exact scale is put back.
    t.SetLocalScale(scale);
}

namespace {
// The function is taken by value so that it lives in the routine during the wait; a reference
// could outlast the caller's object.
engine::Routine CallAfter(GameUtils::FunctionType function, float delayTime) {
    co_await engine::WaitSeconds(delayTime);
    if (function) function();
}
}  // namespace

void GameUtils::ExcuteFunction(FunctionType function, float delayTime) {
    VantrixManager* manager = VantrixManager::Instance.Get();
    // Without a manager the function is dropped, not kept for later.
    if (!manager) {
        engine::Debug::LogError("ExcuteFunction: there is no framework manager to run the function");
        return;
    }
    manager->StartRoutine(CallAfter(std::move(function), delayTime));
}

// The host is looked up once and then kept, unlike the other settings, which are read again at
// each use. The optional tells "not looked up yet" from "looked up and empty", so a failed read is
// kept too and is not repeated.
const std::string& UniversalEnum::WebHtml_isOnline() {
    static engine::ProcessLocal<std::optional<std::string>> host;
    if (!host.Value()) {
        const auto settings = FrameworkSettings::Load();
        host = std::optional<std::string>(settings ? settings->onlineCheckHost : std::string());
    }
    return *host.Value();
}

}  // namespace Vantrix
