#include "game/foundation/GameUtility.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"
#include "game/flow/SavedRecordFile.h"
#include "game/foundation/NumberText.h"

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

namespace {
// Largest first; the first whose quotient reaches 1 names the text.
const std::array<std::pair<double, const char*>, 9> kSuffixes{{{1e27, "Q"}, {1e24, "Y"}, {1e21, "Z"},
                                                               {1e18, "E"}, {1e15, "P"}, {1e12, "T"},
                                                               {1e9, "G"}, {1e6, "M"}, {1e3, "K"}}};
}  // namespace

std::string GameUtility::SimpleText(double _money, int afterDot) {
    if (!std::isfinite(_money)) {
        engine::Debug::LogError("SimpleText: no text for a value that is not a finite number");
        return "";
    }
    const std::string separator = engine::Application::DecimalSeparator();
    for (const auto& [divisor, suffix] : kSuffixes) {
        const double quotient = _money / divisor;
        if (quotient < 1) continue;
        // Quotients of "Q" past 1000 are abbreviated again: 1e30 is "1KQ".
        if (divisor == kSuffixes.front().first && quotient >= 1000) return SimpleText(quotient, 0) + suffix;
        return ShortestNumberText(RoundHalfToEven(quotient, afterDot), separator) + suffix;
    }
    return ShortestNumberText(RoundHalfToEven(_money, 0), separator);
}

bool GameUtility::InternetReachable() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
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
    std::string path;
    try {
        path = PlayerFilePath();
        std::error_code error;
        const bool exists = std::filesystem::exists(path, error);
        if (error) {
            // Not knowing whether a record is there is no reason to report a fresh one.
            engine::Debug::LogError("The player file " + path + " cannot be examined: " + error.message());
            return std::nullopt;
        }
        if (!exists) {
            engine::Debug::LogWarning("Saved file not found in " + path + " Generate Zero Data");
            return UserData{};
        }
        engine::Debug::Log("Saved file found in " + path);
        return UserData::FromNrbf(saved_record_file::Read(path));
    } catch (const std::exception& e) {
        engine::Debug::LogError("The player file " + path + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

}  // namespace Lumeno
