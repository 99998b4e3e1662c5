/*
 * Runs small scenes in a real engine to check how layer names are loaded, how names become mask
 * bits, and how ignoring a pair of layers changes contacts. LayerMask and Physics2D are called
 * statically, so every test has an engine alive before it asks them anything. The falling-body
 * tests build objects with Make, advance simulated time, and judge the result by the body's final
 * height. TriggerLog is shared across tests, so the parameterized fixture empties it before each
 * case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace physics_test;
using engine::BodyType;
using engine::LayerMask;
using engine::Physics2D;
using Names = std::vector<std::string>;

namespace {

TEST(PhysicsLayers, NamesComeFromTheLayerConfig) {
    engine::Engine e;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);  // names are exact
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(31), "");  // unnamed
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    int character = LayerMask::NameToLayer("Character"), player = LayerMask::NameToLayer("Player");
    // Stops the test if a name is missing, because shifting by -1 below would be undefined.
    ASSERT_GE(character, 0);
    ASSERT_GE(player, 0);
    EXPECT_EQ(LayerMask::GetMask("Character", "Player"), (1 << character) | (1 << player));
    EXPECT_EQ(LayerMask::GetMask(Names{"UI"}), 1 << 5);

    engine::LogCapture log;
    // An unknown name adds no bit and costs only a warning; the known one still gives 1 << 5, or
    // 32.
    EXPECT_EQ(LayerMask::GetMask("UI", "NoSuchLayer"), 1 << 5);
    EXPECT_TRUE(log.Contains("\"NoSuchLayer\"", engine::LogLevel::Warning));
}

TEST(PhysicsLayers, BadEntriesAreLoggedWithTheFileAndSkipped) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("physics-layers-" + std::to_string(getpid()));
    fs::create_directories(dir / "config");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine reads it.
    std::ofstream(dir / "config/layers.json")
        << R"({"layers": {"0": "Default", "5": "UI", "32": "TooFar", "x": "NotANumber", "6": 7, "7": "UI", "9": "Barrier"}})";
    {
        // Must exist before the engine, since the layer file is read while the engine is
        // constructed.
        engine::LogCapture log;
        engine::EngineConfig config;
        config.assetsDir = dir.string();
        engine::Engine e(std::move(config));
        EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
        // Entry 9 comes after the refused 6 and 7, so one bad entry does not end the loading.
        EXPECT_EQ(LayerMask::NameToLayer("Barrier"), 9);
        EXPECT_EQ(LayerMask::NameToLayer("TooFar"), -1);
        EXPECT_EQ(LayerMask::LayerToName(6), "");
        EXPECT_EQ(LayerMask::LayerToName(7), "");  // a second "UI" is refused
        for (const char* key : {"layers.32", "layers.x", "layers.6", "layers.7"})
            EXPECT_TRUE(log.Contains(key, engine::LogLevel::Error)) << key;
        EXPECT_TRUE(log.Contains((dir / "config/layers.json").string(), engine::LogLevel::Error));
    }
    // Only the file goes. The next engine still starts without it, and "UI" giving -1 shows that
    // no names carry over from the previous engine.
    fs::remove(dir / "config/layers.json");
    {
        engine::LogCapture log;
        engine::EngineConfig config;
        config.assetsDir = dir.string();
        engine::Engine e(std::move(config));
        EXPECT_EQ(LayerMask::NameToLayer("UI"), -1);
        EXPECT_TRUE(log.Contains("cannot open", engine::LogLevel::Error));
    }
    fs::remove_all(dir);
}

// A body falling onto ground; which layer pairs are ignored decides whether it lands.
struct IgnoreCase {
    const char* name;
    int bodyLayer, groundLayer;
    std::vector<std::pair<int, int>> ignored;
    bool lands;
};

class PhysicsLayersIgnore : public ::testing::TestWithParam<IgnoreCase> {
protected:
    void SetUp() override { TriggerLog.clear(); }
    engine::Engine engine;
};

TEST_P(PhysicsLayersIgnore, IgnoredPairsNeitherCollideNorTrigger) {
    const IgnoreCase& c = GetParam();
    for (auto [a, b] : c.ignored) Physics2D::IgnoreLayerCollision(a, b);
    Make("Ground", {0, 0}, [](GameObject& g) { Box(g, {10, 1}); }, nullptr, c.groundLayer);
    // Spans y -3.5 to -2.5, so the body meets it only after passing through the ground. It shares
    // the ground's layer, so the same ignored pair covers both.
    Make("Zone", {0, -3}, [](GameObject& g) {
        Box(g, {10, 1}, true);
        AddDeferred<TriggerRecorder>(g);
    }, nullptr, c.groundLayer);
    GameObject& body = Make("Body", {0, 2}, [](GameObject& g) {
        Body(g, BodyType::Dynamic, 1.0f);
        Box(g, {0.5f, 0.5f});
    }, nullptr, c.bodyLayer);
    engine.RunSeconds(2.0);
    float y = body.GetTransform().Position().y;
    if (c.lands) {
        // Ground top at 0.5 plus half the body's height, 0.25.
        EXPECT_NEAR(y, 0.75f, 0.02f);
        EXPECT_TRUE(TriggerLog.empty());
    } else {
        // Below -4 the body has cleared the zone's bottom at -3.5, so an empty log cannot mean
        // that it never got there.
        EXPECT_LT(y, -4.0f);
        EXPECT_TRUE(TriggerLog.empty()) << "ignored layers report no trigger contacts either";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsLayersIgnore,
    ::testing::Values(IgnoreCase{"NothingIgnored", 6, 1, {}, true},
                      IgnoreCase{"OtherPairIgnored", 6, 1, {{6, 8}, {6, 6}}, true},
                      IgnoreCase{"PairIgnored", 6, 8, {{6, 8}}, false},
                      IgnoreCase{"PairIgnoredTheOtherWayRound", 6, 8, {{8, 6}}, false},
                      IgnoreCase{"WithinOneLayer", 9, 9, {{9, 9}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsLayers, ChangesReachBodiesAlreadyTouchingAndLastOnlyForTheEngine) {
    {
        engine::Engine e;
        Make("Ground", {0, 0}, [](GameObject& g) { Box(g, {10, 1}); }, nullptr, 8);
        GameObject& body = Make("Body", {0, 2}, [](GameObject& g) {
            Body(g, BodyType::Dynamic, 1.0f);
            Box(g, {0.5f, 0.5f});
        }, nullptr, 6);
        e.RunSeconds(2.0);
        ASSERT_NEAR(body.GetTransform().Position().y, 0.75f, 0.02f);

        Physics2D::IgnoreLayerCollision(6, 8);  // resting on it, and asleep
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 6));
        e.RunSeconds(1.0);
        EXPECT_LT(body.GetTransform().Position().y, 0.0f);

        // Moving the body to a layer that still collides catches it on another ground.
        Make("Floor", {0, -10}, [](GameObject& g) { Box(g, {10, 1}); }, nullptr, 8);
        // Layers 1 and 8 are not ignored, so the body rests at -9.5 + 0.25 = -9.25; left on layer
        // 6 it would fall through this floor too.
        body.SetLayer(1);
        e.RunSeconds(3.0);
        EXPECT_NEAR(body.GetTransform().Position().y, -9.25f, 0.02f);

        EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), std::out_of_range);
        EXPECT_THROW(Physics2D::IgnoreLayerCollision(0, -1), std::out_of_range);
    }
    // The first engine is destroyed at the brace above, and its ignored pairs go with it.
    engine::Engine next;
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(6, 8));
}

}  // namespace
