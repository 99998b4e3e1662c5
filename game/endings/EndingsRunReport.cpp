/*
 * Adds four sections to the run report as callbacks that look up the managers and the save store
 * when they are called. Adding them therefore needs no scene object, and a section whose manager
 * is absent yields JSON null.
 */
#include "game/endings/EndingsRunReport.h"

#include <string>
#include <vector>

#include "engine/core/RunReport.h"
#include "engine/storage/SaveStore.h"
#include "game/endings/GameEndingManager.h"
#include "game/flow/GamePlayManager.h"

namespace game {

namespace {
const char* StateName(GamePlayState state) {
    switch (state) {
        case GamePlayState::FirstCutScene: return "FirstCutScene";
        case GamePlayState::InGamePlay: return "InGamePlay";
        case GamePlayState::EndGame: return "EndGame";
    }
    // Keeps the report readable when a state has no case above.
    return "Unknown";
}
}  // namespace

void AddEndingsReportSections() {
    engine::RunReport::AddSection("gamePlayState", []() -> nlohmann::json {
        if (!GamePlayManager::Instance) return nullptr;
        return StateName(GamePlayManager::Instance->GamePlayState());
    });
    engine::RunReport::AddSection("secondsLeft", []() -> nlohmann::json {
        if (!GamePlayManager::Instance) return nullptr;
        return GamePlayManager::Instance->SecondsLeft();
    });
    // Entries are keyed by name, so if two counters share a key the later one in the list
    // overwrites the earlier: 2 then 5 reports 5.
    engine::RunReport::AddSection("trackingValues", []() -> nlohmann::json {
        if (!GamePlayManager::Instance || !GameEndingManager::Instance) return nullptr;
        nlohmann::json values = nlohmann::json::object();
        for (const auto& value : GameEndingManager::Instance->trackingValues)
            if (value) values[TrackingValueKeyName(value->valueKey)] = value->currentValue;
        return values;
    });
    // Gives an empty list until an unlock has been saved.
    engine::RunReport::AddSection("unlockedEndings", []() -> nlohmann::json {
        return engine::SaveStore::Load("UnlockedEndings", std::vector<std::string>{});
    });
}

}  // namespace game
