/*
 * Checks how animation clips and controllers load from JSON: a faulty file must raise
 * AnimationAssetError with a message that names the file or the field at fault, and an Animator
 * given such a controller must log the error and stay idle. Paths are resolved against the assets
 * folder of the running engine, which the AnimTest set-up points at the anim fixtures; the
 * overflow test starts another engine on a folder it writes itself. The last test checks that
 * repeated loads share one object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "engine/anim/AnimationAssetError.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "tests/engine/anim/AnimTestSupport.h"

using engine::AnimationAssetError;
using engine::AnimationClip;
using engine::AnimatorController;

namespace {

class AnimAssets : public anim_test::AnimTest {};

TEST_F(AnimAssets, BadFilesFailWithTheFileAndTheFault) {
    struct Case {
        // Relative to the assets folder. The "../anim/" case names a fixture that other tests load
        // without trouble, so it is the form of the path that must be refused, not the content of
        // the file.
        const char* path;
        // Picks the loader: true for AnimatorController::Load, false for AnimationClip::Load.
        bool controller;
        // Each part must occur somewhere in what(); the order and the text around the parts are
        // not checked. The broken clip case uses two parts to show that an error inside a clip
        // also names the controller that refers to it.
        std::vector<std::string> message;
    } cases[] = {
        {"bad/broken.controller.json",
         true,
         {"animation controller \"bad/broken.controller.json\": bad JSON"}},
        {"bad/missing-state.controller.json", true, {"transitions[0].to: no state \"Hitt\""}},
        {"bad/missing-default.controller.json", true, {"defaultState: no state \"Run\""}},
        {"bad/unknown-parameter.controller.json", true, {"conditions[0].parameter: no parameter \"Stat\""}},
        {"bad/missing-clip.controller.json",
         true,
         {"\"bad/missing-clip.controller.json\": states[0].clip: animation clip \"clips/none.clip.json\": "
          "cannot read"}},
        {"bad/broken-clip.controller.json",
         true,
         {"\"bad/broken-clip.controller.json\"", "animation clip \"bad/broken.clip.json\": bad JSON"}},
        {"bad/unknown-behaviour.controller.json",
         true,
         {"no state behaviour type \"NoSuchBehaviour\" is registered"}},
        {"bad/always.controller.json",
         true,
         {"transitions[0]: a transition needs conditions or an exit time"}},
        {"bad/misspelt.controller.json", true, {"states[0]: unknown field \"loops\""}},
        {"bad/none.controller.json", true, {"\"bad/none.controller.json\": cannot read file"}},
        {"../anim/character.controller.json", true, {"must be relative to the assets folder"}},
        {"bad/typo.clip.json",
         false,
         {"animation clip \"bad/typo.clip.json\": tracks[0].property: unknown property \"rotaton\""}},
        {"bad/unordered.clip.json", false, {"tracks[0].keys[1].time: keys must be in ascending time"}},
        {"bad/late-event.clip.json", false, {"events[0].time: must lie within 0 and the clip's length"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            if (c.controller)
                AnimatorController::Load(c.path);
            else
                AnimationClip::Load(c.path);
            // Reached only when the load did not throw. The failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AnimationAssetError& e) {
            for (const auto& part : c.message)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
}

// 5e999 and 1e999 are well-formed JSON numbers but lie far beyond the largest double, about
// 1.8e308. The parser's own overflow error must arrive as an AnimationAssetError like other bad
// JSON, or it would pass the catch below and end the test.
TEST_F(AnimAssets, NumbersOutOfRangeFailAsBadJsonNamingTheFile) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(testing::TempDir()) / "anim-overflow";
    fs::create_directories(assets);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(assets / "overflow.clip.json") << R"({"length": 5e999, "tracks": []})";
    std::ofstream(assets / "overflow.controller.json") << R"({"parameters": [{"name": "Speed", "default": 1e999}]})";
    // Replaces the engine from SetUp so that the bare file names below resolve to the new folder.
    StartEngine(anim_test::kStep, assets.string());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"animation clip \"overflow.clip.json\": bad JSON", [] { AnimationClip::Load("overflow.clip.json"); }},
        {"animation controller \"overflow.controller.json\": bad JSON",
         [] { AnimatorController::Load("overflow.controller.json"); }},
    };
    for (const auto& [message, load] : cases) {
        SCOPED_TRACE(message);
        try {
            load();
            ADD_FAILURE() << "loaded";
        } catch (const AnimationAssetError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("number overflow"), std::string::npos) << e.what();
        }
    }
    fs::remove_all(assets);
}

TEST_F(AnimAssets, AnimatorWithABadControllerLogsTheFileAndStaysStill) {
    // Must exist before MakeFigure, which activates the figure and so makes the animator load its
    // controller.
    engine::LogCapture log;
    engine::Animator& a = MakeFigure("bad/missing-state.controller.json");
    EXPECT_TRUE(
        log.Contains("Animator on 'Figure': animation controller \"bad/missing-state.controller.json\"",
                     engine::LogLevel::Error));
    // With no controller, these calls and the frames after them must do nothing and log nothing
    // more; the count of 1 at the end covers them all.
    a.CrossFade("Idle", 0);
    a.SetInteger("State", 1);
    E().RunFrames(3);
    EXPECT_EQ(a.CurrentStateName(), "");
    EXPECT_EQ(a.Controller(), nullptr);
    EXPECT_EQ(log.Count("missing-state.controller.json"), 1);  // once, not per call
}

TEST_F(AnimAssets, AssetsAreSharedWithinTheProcess) {
    auto first = AnimatorController::Load("character.controller.json");
    // The leading "./" shows that two spellings of one path give the same object, not just an
    // equal one.
    EXPECT_EQ(AnimatorController::Load("./character.controller.json"), first);
    // A clip reached through a controller comes from the same shared set as one loaded directly.
    // FindState gives the index into States().
    EXPECT_EQ(first->States()[first->FindState("Hit")].clip, AnimationClip::Load("clips/hit.clip.json"));
}

}  // namespace
