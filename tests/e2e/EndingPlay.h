#pragma once
// One whole game played in-process from the first launch: the home menu's start button, the intro
// skipped, the how-to-play panel closed, then a timed script of held keys, joystick pushes and
// button taps queued through the scripted input that --input uses, on the fixed clock. It watches
// which earth-and-meteor sequence plays, skips the ending's dialogue once it shows and stops when
// the home scene is back; the saved "UnlockedEndings" and the report at the end of play are kept.
// Every action it queued is also kept with its absolute time, so the very same play can be given to
// the executable as an --input file.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "game/endings/cutscenes/CutSceneManager.h"
#include "game/endings/cutscenes/EarthAndMeteoriCutScene.h"
#include "game/flow/GamePlayManager.h"
#include "tests/game/support/GameHarness.h"

namespace ending_plays {

// The earth-and-meteor sequence, told apart by what is left when it ends: the two bodies it brought
// together are hidden, the third stays.
enum class Outcome { None, MeteoriCollid, NuclearToEarth, NuclearToMeteori, Unclear };

inline const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::None: return "none";
        case Outcome::MeteoriCollid: return "MeteoriCollid";
        case Outcome::NuclearToEarth: return "NuclearToEarth";
        case Outcome::NuclearToMeteori: return "NuclearToMeteori";
        case Outcome::Unclear: return "unclear";
    }
    return "?";
}

struct PlayResult {
    bool homeReturned = false;
    std::vector<std::string> unlockedEndings;  // the saved list
    std::vector<Outcome> sequences;            // every sequence that played, in order
    nlohmann::json reportAtEnd;                // the run report in the frame play ended
    double secondsLeftAtEnd = -1;              // the clock when play ended
    std::string Describe() const {
        std::ostringstream s;
        s << "home returned: " << homeReturned << "; sequences:";
        for (Outcome o : sequences) s << " " << OutcomeName(o);
        s << "; unlocked:";
        for (const auto& e : unlockedEndings) s << " " << e;
        s << "; seconds left at the end: " << secondsLeftAtEnd << "; report at the end: " << reportAtEnd.dump();
        return s.str();
    }
};

class EndingPlay {
public:
    explicit EndingPlay(const std::string& name,
                        const std::string& adNetworks = game_testing::GameLaunch::kNoAds)
        : data_(name), launch_(data_, adNetworks) {}

    engine::Engine& Engine() { return launch_.Engine(); }
    game_testing::GameLaunch& Launch() { return launch_; }

    // From the first launch to GO with a clock of clockSeconds (the scene's authored length is
    // replaced before the clock starts). False when a step does not come in time.
    bool StartGame(float clockSeconds) {
        if (launch_.StepUntilScene("HomeScene", 60 * 30) < 0) return Fail("the home scene never came");
        if (!TapWhenShown("HomeCanvas/Menu/StartButton", 60 * 10)) return false;
        if (launch_.StepUntilScene("MainScene", 60 * 10) < 0) return Fail("the game scene never came");
        if (!GamePlayManager::Instance) return Fail("the game scene has no GamePlayManager");
        GamePlayManager::Instance->gamePlayTime = clockSeconds;
        if (!TapWhenShown("DialogueCanvas/Popup/Box/SkipButton", 60 * 10)) return false;
        if (!TapWhenShown("GameCanvas/Tutorial/Window/OkButton", 60 * 10)) return false;
        if (!launch_.StepUntil([] { return InPlay(); }, 60 * 5)) return Fail("play never began");
        return true;
    }

    // Queues actions whose "at" counts game seconds from now.
    void Play(nlohmann::json actions) {
        const double now = engine::Time::GameTimeAsDouble();
        for (auto& a : actions) a["at"] = now + a.value("at", 0.0);
        Queue(actions);
    }

    // Every action queued so far, with absolute times: the whole play as an --input script.
    const nlohmann::json& Recorded() const { return recorded_; }

    // Runs until the home scene is back (or maxSeconds of frames pass), skipping the ending's
    // dialogue when it shows.
    PlayResult RunToHome(double maxSeconds) {
        PlayResult result;
        bool sequenceShown = false;
        bool earth = true, meteor = true;
        bool ended = false;
        bool skipped = false;
        const long long frames = static_cast<long long>(maxSeconds * 60);
        for (long long i = 0; i < frames; ++i) {
            if (launch_.ActiveScene() == "HomeScene") {
                result.homeReturned = true;
                break;
            }
            if (!ended && GamePlayManager::Instance && GamePlayManager::Instance->GamePlayState() == GamePlayState::EndGame) {
                ended = true;
                result.reportAtEnd = engine::RunReport::Build(Engine());
                result.secondsLeftAtEnd = GamePlayManager::Instance->SecondsLeft();
            }
            if (EarthAndMeteoriCutScene* seq = Sequence(); seq && seq->GetGameObject().ActiveInHierarchy()) {
                sequenceShown = true;
                earth = Shown(seq->earthTrans);
                meteor = Shown(seq->meteoriTrans);
            } else if (sequenceShown) {
                sequenceShown = false;
                result.sequences.push_back(Classify(earth, meteor));
            }
            if (ended && !skipped && !sequenceShown && !result.sequences.empty() &&
                Find("DialogueCanvas/Popup/Box/SkipButton")) {
                skipped = true;
                Tap("DialogueCanvas/Popup/Box/SkipButton");
            }
            launch_.Step();
        }
        result.unlockedEndings = SavedEndings();
        return result;
    }

    // The active object at this path (names from the scene root), or none.
    engine::GameObject* Find(const std::string& path) {
        for (engine::GameObject* g : Engine().Scenes().ActiveScene().AllObjects())
            if (g->ActiveInHierarchy() && g->Path() == path) return g;
        return nullptr;
    }

    const std::string& Error() const { return error_; }

    // Taps the element a while after it shows (see Tap); false when it does not show in time.
    bool TapWhenShown(const std::string& path, long long maxFrames) {
        if (!launch_.StepUntil([&] { return Find(path) != nullptr; }, maxFrames)) return Fail(path + " never showed");
        Tap(path);
        const double tapped = engine::Time::RealtimeAsDouble() + kTapDelay;
        launch_.StepUntil([&] { return engine::Time::RealtimeAsDouble() > tapped; }, 60);
        launch_.Step();
        return true;
    }

private:
    static bool InPlay() {
        return GamePlayManager::Instance && GamePlayManager::Instance->GamePlayState() == GamePlayState::InGamePlay;
    }
    static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->GetGameObject().ActiveInHierarchy(); }
    static EarthAndMeteoriCutScene* Sequence() {
        if (!CutSceneManager::Instance) return nullptr;
        return CutSceneManager::Instance->earthAndMeteoriCutScene.Get();
    }
    static Outcome Classify(bool earth, bool meteor) {
        if (!earth && !meteor) return Outcome::MeteoriCollid;
        if (!earth && meteor) return Outcome::NuclearToEarth;
        if (earth && !meteor) return Outcome::NuclearToMeteori;
        return Outcome::Unclear;
    }

    bool Fail(const std::string& why) {
        error_ = why + " (frame " + std::to_string(launch_.Frame()) + ", scene " + launch_.ActiveScene() + ")";
        return false;
    }
    // Taps a while after the element showed, on the real clock (a panel may hold the game's time):
    // a run that brings it up a frame later, as the executable may, still finds it then.
    void Tap(const std::string& path) {
        Queue(nlohmann::json::array({{{"at", engine::Time::RealtimeAsDouble() + kTapDelay},
                                      {"clock", "real"},
                                      {"action", "tap"},
                                      {"target", path}}}));
    }
    static constexpr double kTapDelay = 0.25;
    void Queue(const nlohmann::json& actions) {
        engine::ScriptedInput::LoadString(actions.dump());
        for (const auto& a : actions) recorded_.push_back(a);
    }
    std::vector<std::string> SavedEndings() const {
        std::ifstream in(data_.Path() / "save.json");
        nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
        std::vector<std::string> names;
        if (save.is_object() && save.contains("UnlockedEndings"))
            for (const auto& n : save["UnlockedEndings"].value("strings", nlohmann::json::array())) names.push_back(n);
        return names;
    }

    game_testing::DataFolder data_;
    game_testing::GameLaunch launch_;
    std::string error_;
    nlohmann::json recorded_ = nlohmann::json::array();
};

}  // namespace ending_plays
