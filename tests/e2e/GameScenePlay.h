#pragma once
// A test fixture that opens the real game scene in-process, with a data folder of its own, and
// drives it through the scripted input that --input plays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/RunReport.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "game/flow/GamePlayManager.h"
#include "tests/game/support/GameHarness.h"

namespace e2e_testing {

class GameScenePlay : public ::testing::Test {
protected:
    explicit GameScenePlay(const std::string& dataFolder) : data_(dataFolder) {
        engine::EngineConfig config;
        config.dataDir = data_.Path().string();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        game::RegisterGameTypes();
        engine::SceneLoader::LoadScene("MainScene");
    }

    nlohmann::json Report() { return engine::RunReport::Build(*engine_); }
    GamePlayState State() { return GamePlayManager::Instance->GamePlayState(); }

    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames && !condition(); ++i) engine_->RunFrame();
        return condition();
    }
    // Actions timed from now on the game clock (or the real one).
    void Play(nlohmann::json actions, bool realClock = false) {
        double now = realClock ? engine::Time::RealtimeAsDouble() : engine::Time::GameTimeAsDouble();
        for (auto& a : actions) {
            a["at"] = now + a["at"].get<double>();
            if (realClock) a["clock"] = "real";
        }
        engine::ScriptedInput::LoadString(actions.dump());
    }
    void Seconds(double s) { engine_->RunFrames(static_cast<long long>(s * 60 + 0.5)); }

    // Skips the intro and closes the first game's how-to-play panel, then waits for GO.
    void StartPlay() {
        Seconds(0.3);
        Play(nlohmann::json::parse(R"([{"at": 0.05, "action": "tap", "target": "DialogueCanvas/Popup/Box/SkipButton"}])"));
        Seconds(0.3);
        Play(nlohmann::json::parse(R"([{"at": 0.1, "action": "tap", "target": "GameCanvas/Tutorial/Window/OkButton"}])"), true);
        ASSERT_TRUE(StepUntil([&] { return State() == GamePlayState::InGamePlay; }, 300));
    }

    game_testing::DataFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace e2e_testing
