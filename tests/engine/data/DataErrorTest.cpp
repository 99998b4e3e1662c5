/*
 * Loads broken scenes while a good one is running and checks that the error names the file,
 * object, field and problem, and that the running scene is left alone. Each row of the table
 * becomes a test of its own, which loads the good scene, empties the call log, tries the bad scene
 * and then looks at the error, the log and the active scene. A last test covers scene names that
 * are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataError.h"
#include "engine/data/SceneLoader.h"
#include "tests/engine/data/DataTestTypes.h"

using namespace data_test;

namespace {

struct BadScene {
    const char* scene;       // under scenes/
    const char* file;        // the file the message names, under the assets folder
    const char* objectPath;  // "" when the fault is not inside an object
    const char* field;
    const char* problem;
};

// The file is the one holding the fault, which need not be the scene asked for: the rows for the
// bad asset and the prefab cycle expect a path under data/. The problem may be any part of the
// message, so a row can leave out text that varies.
const BadScene kBadScenes[] = {
    {"bad/UnknownType", "scenes/bad/UnknownType.json", "Root/Child", "components[0]", "unknown type 'DataNope'"},
    {"bad/UnknownField", "scenes/bad/UnknownField.json", "Root/Child", "lable", "unknown field 'lable' of DataProbe"},
    {"bad/UnknownMethod", "scenes/bad/UnknownMethod.json", "Root/Child", "onPing[0]", "unknown method 'Pong' on DataProbe"},
    {"bad/MissingReference", "scenes/bad/MissingReference.json", "Root/Child", "other",
     "missing reference: no object or component has the id \"ghost\""},
    {"bad/MissingAsset", "scenes/bad/MissingAsset.json", "Root/Child", "settings",
     "missing asset: no file \"data/Nope.json\""},
    {"bad/MissingSprite", "scenes/bad/MissingSprite.json", "Root/Child", "sprite",
     "missing asset: DataSprite \"sprites/Nope.sprite\" could not be loaded"},
    {"bad/WrongValueType", "scenes/bad/WrongValueType.json", "Root/Child", "i",
     "wrong value type: expected an integer, found a string"},
    {"bad/WrongNestedValue", "scenes/bad/WrongNestedValue.json", "Root/Child", "stats[1].health",
     "wrong value type: expected an integer, found a number with a fraction"},
    {"bad/BadAsset", "data/BadSettings.json", "", "titel", "unknown field 'titel' of DataSettings (known: title, flag, counter, conditions, icon) (needed by "},
    {"bad/Malformed", "scenes/bad/Malformed.json", "", "", "malformed JSON: [json.exception.parse_error.101] parse error at line 3"},
    {"bad/PrefabCycle", "data/Cycle.json", "", "", "the prefab contains an instance of itself"},
    {"bad/NoSuchScene", "scenes/bad/NoSuchScene.json", "", "", "cannot open the file"},
};

// Takes the parameter through WithParamInterface because DataFixture already brings in the gtest
// base class, which must not be inherited twice.
class DataErrorTest : public DataFixture, public ::testing::WithParamInterface<BadScene> {};

TEST_P(DataErrorTest, BadDataFailsWithFileObjectFieldAndLeavesTheRunningScene) {
    const BadScene& c = GetParam();
    engine::SceneLoader::LoadScene("loading/Stage");
    engine::Scene& running = engine::SceneManager::Current().ActiveScene();
    // Loading the good scene may log calls of its own. They have to go before the attempt, or the
    // check for an empty log would blame the bad scene for them.
    testing_support::CallLog.clear();
    try {
        engine::SceneLoader::LoadScene(c.scene);
        FAIL() << "loaded without an error";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.Where().file, AssetsDir() + "/" + c.file);
        EXPECT_EQ(e.Where().objectPath, c.objectPath);
        EXPECT_EQ(e.Where().field, c.field);
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        std::string message = e.what();
        EXPECT_EQ(message.find(AssetsDir() + "/" + c.file + ": "), 0u) << message;
        // An empty object path or field means that the fault has no such place, so the message is
        // searched for it only when the row gives one.
        if (*c.objectPath) {
            EXPECT_NE(message.find("object '" + std::string(c.objectPath) + "'"), std::string::npos) << message;
        }
        if (*c.field) {
            EXPECT_NE(message.find("field '" + std::string(c.field) + "'"), std::string::npos) << message;
        }
    }
    // Nothing of the bad scene ran, and the running one is still there.
    EXPECT_TRUE(testing_support::CallLog.empty());
    // Compares addresses, so a scene that was dropped and loaded again under the same name would
    // not pass for the running one.
    EXPECT_EQ(&engine::SceneManager::Current().ActiveScene(), &running);
    EXPECT_NE(running.FindRoot("Stage"), nullptr);
}

// Names each test after the part behind the slash, as gtest allows no slash in a parameter name:
// "bad/UnknownType" becomes "UnknownType".
INSTANTIATE_TEST_SUITE_P(DataFixtures, DataErrorTest, ::testing::ValuesIn(kBadScenes), [](const auto& info) {
    std::string name = info.param.scene;
    return name.substr(name.find('/') + 1);
});

TEST_F(DataFixture, DataErrorSceneNamesThatLeaveTheFolderAreRefused) {
    EXPECT_THROW(engine::SceneLoader::LoadScene("../resources/Config"), engine::DataError);
    EXPECT_THROW(engine::SceneLoader::LoadScene(""), engine::DataError);
}

}  // namespace
