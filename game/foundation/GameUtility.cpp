#include "game/foundation/GameUtility.h"

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"
#include "game/flow/SavedRecordFile.h"

namespace Lumeno {

namespace {
engine::ProcessLocal<std::map<float, std::shared_ptr<engine::WaitSeconds>>> waitDictionary;
}

const engine::WaitSeconds& GameUtility::GetWait(float time) {
    auto& waits = waitDictionary.Value();
    auto it = waits.find(time);
    if (it == waits.end()) it = waits.emplace(time, std::make_shared<engine::WaitSeconds>(time)).first;
    return *it->second;
}

std::string GameUtility::PlayerFilePath() { return engine::Application::PersistentDataPath() + "/player.vantrix"; }

void GameUtility::SavePlayerData(const UserData& data) {
    const std::string path = PlayerFilePath();
    try {
        saved_record_file::Write(path, data.ToNrbf());
    } catch (const std::exception& e) {
        // The save is fire-and-forget for its callers; the previous file stays whole.
        engine::Debug::LogError("Could not save the player file " + path + ": " + e.what());
    }
}

std::optional<UserData> GameUtility::LoadPlayerData() {
    const std::string path = PlayerFilePath();
    if (!std::filesystem::exists(path)) {
        engine::Debug::LogWarning("Saved file not found in " + path + " Generate Zero Data");
        return UserData{};
    }
    engine::Debug::Log("Saved file found in " + path);
    try {
        return UserData::FromNrbf(saved_record_file::Read(path));
    } catch (const std::exception& e) {
        engine::Debug::LogError("The player file " + path + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

}  // namespace Lumeno
