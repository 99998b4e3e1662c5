/*
 * Plays a fixture scene with scripted input and checks the result in object state and in drawn
 * pixels. The fixture starts an engine, registers the component types, loads the scene and then
 * the input script. After that the tests advance time with RunSeconds, so their checks depend on
 * the moments at which the script acts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"

namespace {

namespace fs = std::filesystem;

// A small scene of world sprites, a panel, a button and a joystick, played by a script headless.
class PresentationScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        data_ = fs::temp_directory_path() / ("presentation-" + std::to_string(getpid()));
        fs::create_directories(data_);
        engine::EngineConfig config;
        config.assetsDir = std::string(TEST_FIXTURES) + "/presentation/assets";
        config.dataDir = data_.string();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        engine::SceneLoader::LoadScene("Demo");
        engine::ScriptedInput::LoadFile(std::string(TEST_FIXTURES) + "/presentation/input.json");
    }
    void TearDown() override {
        // The engine goes first, so that its data folder is not deleted while it is still in use.
        engine_.reset();
        fs::remove_all(data_);
    }
    // The first part of the path names a root and the rest is looked up below it:
    // "Canvas/Panel/PressedMark" finds the root Canvas, then "Panel/PressedMark". Without a slash
    // the root itself is returned, and a missing part gives null.
    engine::GameObject* Find(const std::string& path) {
        auto& scene = engine_->Scenes().ActiveScene();
        auto slash = path.find('/');
        engine::GameObject* root = scene.FindRoot(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->GetTransform().Find(path.substr(slash + 1));
        return t ? &t->GetGameObject() : nullptr;
    }
    fs::path data_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(PresentationScene, AScriptedTapPressesTheButtonAndTheScreenShowsIt) {
    engine::GameObject* mark = Find("Canvas/Panel/PressedMark");
    ASSERT_NE(mark, nullptr);
    engine_->RunSeconds(0.4);
    EXPECT_FALSE(mark->ActiveSelf());
    auto before = engine::Renderer::Current().GrabFrame();
    // The mark sits 50 units below the panel's top edge, in the middle: (640, 360 + 150 - 50).
    EXPECT_NE(before.At(640, 720 - 460), (engine::FramePixels::Pixel{0, 255, 0, 255}));

    // This brings the total to 0.7 seconds; the script's tap takes effect after 0.4.
    engine_->RunSeconds(0.3);
    EXPECT_TRUE(mark->ActiveSelf());
    auto after = engine::Renderer::Current().GrabFrame();
    EXPECT_EQ(after.At(640, 720 - 460), (engine::FramePixels::Pixel{0, 255, 0, 255}));
    // The world sprite and the panel are drawn too.
    EXPECT_EQ(after.At(640, 720 - 300), (engine::FramePixels::Pixel{0x20, 0x40, 0xc0, 255}));
    // The red block at (-6, 3): 72 pixels a unit with a camera of half height 5 on 720 rows.
    auto block = after.At(208, 144);
    // The pixel is 640 - 6 * 72 = 208 across and 360 - 3 * 72 = 144 down.
    EXPECT_EQ(block.r, 255);
    EXPECT_EQ(block.g, 0);
    EXPECT_TRUE(engine::Renderer::Current().SaveScreenshot((data_ / "shot.png").string()));
    EXPECT_GT(fs::file_size(data_ / "shot.png"), 0u);
}

TEST_F(PresentationScene, AScriptedHoldSteersTheJoystick) {
    auto* joystick = Find("Canvas/Joystick")->GetComponent<engine::Joystick>();
    ASSERT_NE(joystick, nullptr);
    engine_->RunSeconds(1.2);
    EXPECT_NEAR(joystick->Direction().x, 1.0f, 1e-4);
    EXPECT_NEAR(joystick->Direction().y, 0.0f, 1e-4);
    // By 1.7 seconds the hold has ended, and the stick must be back at exactly zero.
    engine_->RunSeconds(0.5);
    EXPECT_EQ(joystick->Direction().x, 0.0f);
}

}  // namespace
