// The scene changes at each await point of each flow of the game, from the intro to the replays:
// played from a first launch up to the moment the flow waits, then left as a player would leave it
// (Home in the pause panel when its button shows), else by loading the home scene through the scene
// loader. Nothing may go on into the objects that went with the old scene: no crash, no error in
// the log, and the next scene runs (the home menu's start button opens a game again; after a
// change under the loading routine, the game it was opening).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "game/endings/GameEndingManager.h"
#include "game/endings/cutscenes/CutSceneManager.h"
#include "game/endings/cutscenes/EarthAndMeteoriCutScene.h"
#include "game/endings/rocket/NuclearBomb.h"
#include "game/endings/rocket/SpaceRocket.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MapController.h"
#include "game/flow/PlayerController.h"
#include "tests/e2e/EndingPlay.h"
#include "tests/e2e/PlayScript.h"

namespace {

using ending_plays::EndingPlay;
using nlohmann::json;

constexpr const char* kSkip = "DialogueCanvas/Popup/Box/SkipButton";

using play_script::BoardTheRocket;
using play_script::kBoard;
using play_script::Press;
using play_script::Punches;
using play_script::Script;
using play_script::TakeTheRadar;
using play_script::Walk;

class MidFlow {
public:
    explicit MidFlow(const std::string& name) : play(name) {}
    bool Logged(const std::string& text) { return log.Contains(text); }

    bool Seconds(double s) { return Frames(static_cast<long long>(s * 60 + 0.5)); }
    bool Frames(long long n) {
        play.Launch().StepUntil([] { return false; }, n);
        return true;
    }
    bool Until(const std::function<bool()>& condition, double seconds, const std::string& what) {
        if (play.Launch().StepUntil(condition, static_cast<long long>(seconds * 60))) return true;
        failure = what + " never came (scene " + play.Launch().ActiveScene() + ")";
        return false;
    }
    // A tap a moment from now on the real clock (a cut scene or panel may hold the game's time).
    bool TapWhenShown(const std::string& path, double seconds = 5) {
        if (!Until([&] { return play.Find(path) != nullptr; }, seconds, path)) return false;
        json tap = json::array(
            {{{"at", engine::Time::RealtimeAsDouble() + 0.1}, {"clock", "real"}, {"action", "tap"}, {"target", path}}});
        engine::ScriptedInput::LoadString(tap.dump());
        Frames(12);
        return true;
    }

    static EarthAndMeteoriCutScene* Sequence() {
        return CutSceneManager::Instance ? CutSceneManager::Instance->earthAndMeteoriCutScene.Get() : nullptr;
    }
    static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->GetGameObject().ActiveInHierarchy(); }
    static bool SequenceFlies() {
        EarthAndMeteoriCutScene* s = Sequence();
        return s && s->GetGameObject().ActiveInHierarchy() && !Shown(s->flashTrans);
    }
    // Its pause after the bodies met: the two it brought together are hidden, the scene still shown.
    static bool SequenceCloses() {
        EarthAndMeteoriCutScene* s = Sequence();
        return s && s->GetGameObject().ActiveInHierarchy() && !Shown(s->flashTrans) &&
               Shown(s->earthTrans) + Shown(s->meteoriTrans) + Shown(s->nuclearBombTrans) <= 1;
    }
    bool BombShown() {
        EarthAndMeteoriCutScene* s = Sequence();
        return (s && Shown(s->nuclearBombTrans)) || Fail("the sequence playing is not the bomb's");
    }
    static bool Ended() {
        return GamePlayManager::Instance && GamePlayManager::Instance->GamePlayState() == GamePlayState::EndGame;
    }
    bool EndingDialogueShows() { return Ended() && !SequenceFlies() && play.Find(kSkip) != nullptr; }
    static bool UnlockWaits() {
        return GameEndingManager::Instance && GameEndingManager::Instance->unlockNewEndingPopup &&
               GameEndingManager::Instance->unlockNewEndingPopup->ActiveInHierarchy();
    }
    template <class T>
    std::vector<T*> AllOf() {
        std::vector<T*> all;
        for (engine::GameObject* g : engine::SceneManager::Current().ActiveScene().AllObjects())
            if (T* c = g->GetComponent<T>()) all.push_back(c);
        return all;
    }
    template <class T>
    T* FirstOf() {
        for (engine::GameObject* g : engine::SceneManager::Current().ActiveScene().AllObjects())
            if (T* c = g->GetComponent<T>()) return c;
        return nullptr;
    }
    static MapName Map() { return PlayerController::Instance->CurrentMap()->GetMapName(); }

    // A whole game to its unlocked ending and back home: the replay's way in.
    bool PlayNormalEndHome() {
        if (!play.StartGame(2.0f)) return Fail(play.Error());
        if (!Until(SequenceFlies, 10, "the sequence") || !Until([&] { return EndingDialogueShows(); }, 10, "the ending's dialogue"))
            return false;
        if (!TapWhenShown(kSkip)) return false;
        return Until([&] { return play.Launch().ActiveScene() == "HomeScene"; }, 10, "the home scene after the ending");
    }
    bool OpenReplay() {
        if (!PlayNormalEndHome()) return false;
        Frames(30);
        return TapWhenShown("HomeCanvas/Menu/EndingsButton") &&
               TapWhenShown("HomeCanvas/EndingList/Page1/Card_NormalEnd") &&
               TapWhenShown("HomeCanvas/EndingList/WatchPopup/Window/WatchButton") &&
               Until(SequenceFlies, 5, "the replayed sequence");
    }

    // Home in the pause panel when it can be reached, else the home scene loaded directly.
    void Leave(bool byPausePanel) {
        if (byPausePanel && play.Launch().ActiveScene() == "MainScene" && play.Find("GameCanvas/Hud/OptionsButton") &&
            TapWhenShown("GameCanvas/Hud/OptionsButton", 0.1) &&
            TapWhenShown("GameCanvas/Options/Window/HomeButton", 1)) {
            left = "Home in the pause panel";
            return;
        }
        failure.clear();
        left = "the scene loader";
        engine::SceneLoader::LoadScene("HomeScene");
    }

    bool Fail(const std::string& why) {
        failure = why;
        return false;
    }

    EndingPlay play;
    engine::LogCapture log;
    std::string failure;
    std::string left;
};

struct MidFlowCase {
    const char* name;
    std::function<bool(MidFlow&)> reach;  // plays up to the await point; false (with failure) if it never comes
    bool byPausePanel = true;             // false: the home scene is loaded directly
    const char* next = "HomeScene";       // the scene that runs after
};

void PrintTo(const MidFlowCase& c, std::ostream* os) { *os << c.name; }

// A game started with a clock of `seconds` and a script after GO.
bool InGame(MidFlow& f, float seconds, const json& script = json::array()) {
    if (!f.play.StartGame(seconds)) return f.Fail(f.play.Error());
    f.play.Play(script);
    return true;
}

const MidFlowCase kCases[] = {
    // The intro's dialogue types its lines (the pause button only advances it: no way out).
    {"intro_dialogue",
     [](MidFlow& f) {
         return f.Until([&] { return f.play.Launch().ActiveScene() == "HomeScene"; }, 30, "the home scene") &&
                f.TapWhenShown("HomeCanvas/Menu/StartButton", 10) &&
                f.Until([&] { return f.play.Find(kSkip) != nullptr; }, 10, "the intro") && f.Frames(30);
     }},
    // The game-ending flow awaits the meteor's sequence, which awaits its timeline.
    {"meteor_sequence_timeline",
     [](MidFlow& f) { return InGame(f, 2.0f) && f.Until(MidFlow::SequenceFlies, 10, "the sequence") && f.Frames(20); }},
    // Loaded directly: Home tapped in this 0.3 s pause starts the game's loading, whose game-time
    // waits the ending's dialogue then freezes (time scale 0), so that way never reaches home.
    {"meteor_sequence_closing_pause",
     [](MidFlow& f) { return InGame(f, 2.0f) && f.Until(MidFlow::SequenceCloses, 10, "the sequence's closing pause"); },
     false},
    // The bomb dropped on the ground (7.5 s after GO): its flight, then its sequence.
    {"bomb_flight",
     [](MidFlow& f) {
         return InGame(f, 30.0f, Script({TakeTheRadar(0), Press(7.5, "B")})) &&
                f.Seconds(7.5 + 1.5) && f.FirstOf<NuclearBomb>() != nullptr &&
                f.Until([] { return GamePlayManager::Instance->GamePlayState() == GamePlayState::InGamePlay; }, 0.1,
                        "play during the bomb's 4 s flight");
     }},
    {"bomb_sequence_timeline",
     [](MidFlow& f) {
         return InGame(f, 30.0f, Script({TakeTheRadar(0), Press(7.5, "B")})) &&
                f.Until(MidFlow::SequenceFlies, 20, "the bomb's sequence") && f.Frames(20) && f.BombShown();
     }},
    // The bomb on the meteor: its sequence.
    {"bomb_on_the_meteor_sequence_timeline",
     [](MidFlow& f) {
         return InGame(f, 40.0f,
                       Script({TakeTheRadar(0), BoardTheRocket(7.5, 0.75), Press(7.5 + 0.75 + kBoard + 1.5 + 3.0 + 2.5, "B"),
                               Press(7.5 + 0.75 + kBoard + 1.5 + 3.0 + 3.5, "B")})) &&
                f.Until(MidFlow::SequenceFlies, 45, "the sequence of the bomb on the meteor") && f.Frames(20) && f.BombShown();
     }},
    // The rocket's take-off, its climb in space towards the meteor, and its landing on it.
    {"rocket_take_off",
     [](MidFlow& f) {
         return InGame(f, 30.0f, BoardTheRocket(0)) &&
                f.Until([&] {
                    for (SpaceRocket* r : f.AllOf<SpaceRocket>())
                        if (r->HasFlown()) return true;
                    return false;
                }, 10, "the take-off") && f.Frames(20);
     }},
    {"rocket_climb_in_space",
     [](MidFlow& f) {
         return InGame(f, 30.0f, BoardTheRocket(0)) && f.Until([] { return MidFlow::Map() == MapName::Space; }, 12, "the space map") &&
                f.Frames(60);
     }},
    {"rocket_landing_on_the_meteor",
     [](MidFlow& f) {
         return InGame(f, 30.0f, BoardTheRocket(0)) && f.Until([] { return MidFlow::Map() == MapName::Space; }, 12, "the space map") &&
                f.Until([] { return MidFlow::Map() == MapName::Meteori; }, 6, "the meteor map") && f.Frames(20);
     }},
    // The ending's dialogue, then the unlock's wait before home (the ad flows wait meanwhile too,
    // their networks filling nothing).
    {"ending_dialogue",
     [](MidFlow& f) {
         return InGame(f, 2.0f) && f.Until([&] { return f.EndingDialogueShows(); }, 15, "the ending's dialogue") && f.Frames(20);
     }},
    {"unlock_wait",
     [](MidFlow& f) {
         return InGame(f, 2.0f) && f.Until([&] { return f.EndingDialogueShows(); }, 15, "the ending's dialogue") &&
                f.TapWhenShown(kSkip) && f.Until(MidFlow::UnlockWaits, 3, "the unlock popup") && f.Frames(20);
     }},
    // The ad networks fill nothing: the interstitial's reload after its failure waits during play.
    {"interstitial_reload_wait",
     [](MidFlow& f) {
         return InGame(f, 30.0f) && f.Until([&] { return f.Logged("LogEventAdsInterFail"); }, 10, "a failed interstitial") &&
                f.Frames(30);
     }},
    // The loading routine between the home menu and the game: the home scene is loaded under it
    // (no way out for a player); its held game scene then opens as it would have.
    {"loading_the_game",
     [](MidFlow& f) {
         return f.Until([&] { return f.play.Launch().ActiveScene() == "HomeScene"; }, 30, "the home scene") &&
                f.TapWhenShown("HomeCanvas/Menu/StartButton", 10) && f.Frames(10) &&
                (f.play.Launch().ActiveScene() == "HomeScene" || f.Fail("the game scene opened at once"));
     },
     false, "MainScene"},
    // The replay from the ending list: its sequence's timeline and closing pause.
    {"replay_sequence_timeline", [](MidFlow& f) { return f.OpenReplay() && f.Frames(20); }},
    {"replay_sequence_closing_pause",
     [](MidFlow& f) { return f.OpenReplay() && f.Until(MidFlow::SequenceCloses, 10, "the replay's closing pause"); }},
};

class SceneChangeMidFlow : public ::testing::TestWithParam<MidFlowCase> {};

TEST_P(SceneChangeMidFlow, LeavesSafelyAndTheHomeMenuRuns) {
    MidFlow f(std::string("mid-flow-") + GetParam().name);
    const std::string next = GetParam().next;
    ASSERT_TRUE(GetParam().reach(f)) << f.failure;
    const std::string from = f.play.Launch().ActiveScene();
    f.Leave(GetParam().byPausePanel);
    SCOPED_TRACE("left " + from + " through " + f.left);
    ASSERT_GE(f.play.Launch().StepUntilScene(next, 60 * 10), 0) << next << " never came";
    // Longer than any wait the old scene's flows had left.
    f.Frames(60 * 6);
    EXPECT_EQ(f.play.Launch().ActiveScene(), next);
    if (next == "HomeScene") {
        EXPECT_TRUE(f.TapWhenShown("HomeCanvas/Menu/StartButton")) << f.failure;
        EXPECT_GE(f.play.Launch().StepUntilScene("MainScene", 60 * 10), 0) << "the home menu does not start a game";
    } else {
        EXPECT_TRUE(f.TapWhenShown(kSkip)) << "the game's intro does not show: " << f.failure;
    }
    for (const auto& line : f.log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(EveryAwait, SceneChangeMidFlow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
