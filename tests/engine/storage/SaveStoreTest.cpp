/*
 * Exercises engine::SaveStore across engine restarts, against both its return values and the text
 * of save.json. The first tests save typed values and load them in a new engine; the later ones
 * plant a damaged or out-of-range file, restart, and check that loads fall back to their defaults
 * while the damaged text is moved to a numbered name. The stores read lazily, so a planted file is
 * met at the first Load after Restart().
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StoreTestFolder.h"

using engine::SaveStore;
using Strings = std::vector<std::string>;

namespace {

class SaveStoreTest : public ::testing::Test, protected store_test::StoreTestFolder {
protected:
    SaveStoreTest() { Restart(); }
};

TEST_F(SaveStoreTest, EachTypeComesBackInANewProcess) {
    EXPECT_TRUE(SaveStore::Save("FirstGame", false));
    SaveStore::Save("Firstcutscene", true);
    SaveStore::Save("UnlockedEndings", Strings{"NormalEnd", "dogLover", "DogLover"});
    SaveStore::Save("count", -7);
    SaveStore::Save("ratio", 0.3f);
    // A string literal is a pointer, and C++ prefers converting a pointer to bool over building a
    // std::string, so this pins down that a literal is saved as text.
    SaveStore::Save("name", "You");
    SaveStore::Save("empty", Strings{});
    Restart();
    // The defaults in this block differ from the saved values, so a lost key cannot pass for a
    // loaded one.
    EXPECT_FALSE(SaveStore::Load("FirstGame", true));
    EXPECT_TRUE(SaveStore::Load("Firstcutscene", false));
    EXPECT_EQ(SaveStore::Load("UnlockedEndings", Strings{}), (Strings{"NormalEnd", "dogLover", "DogLover"}));
    EXPECT_EQ(SaveStore::Load("count", 0), -7);
    EXPECT_EQ(SaveStore::Load("ratio", 0.0f), 0.3f);
    EXPECT_EQ(SaveStore::Load("name", "?"), "You");
    // A saved empty list counts as present: it must come back empty and not as the default.
    EXPECT_EQ(SaveStore::Load("empty", Strings{"default"}), Strings{});
}

TEST_F(SaveStoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    EXPECT_TRUE(SaveStore::Load("FirstGame", true));
    EXPECT_FALSE(SaveStore::Load("Firstcutscene", false));
    EXPECT_EQ(SaveStore::Load("UnlockedEndings", Strings{}), Strings{});
    SaveStore::Save("k", 1);
    EXPECT_TRUE(SaveStore::Load("k", true));   // an int is not a bool
    EXPECT_EQ(SaveStore::Load("k", 2.0f), 2.0f);  // nor a float
    EXPECT_EQ(SaveStore::Load("k", Strings{"d"}), Strings{"d"});
    EXPECT_TRUE(SaveStore::KeyExists("k"));
    SaveStore::Save("k", "now text");
    EXPECT_EQ(SaveStore::Load("k", 5), 5);
    SaveStore::DeleteKey("k");
    EXPECT_FALSE(SaveStore::KeyExists("k"));
    Restart();
    EXPECT_FALSE(SaveStore::KeyExists("k"));
}

TEST_F(SaveStoreTest, EverySaveRewritesTheWholeFile) {
    SaveStore::Save("FirstGame", false);
    SaveStore::Save("UnlockedEndings", Strings{"NormalEnd"});
    EXPECT_EQ(ReadJson("save.json"),
              nlohmann::json::parse(R"({"FirstGame": {"bool": false}, "UnlockedEndings": {"strings": ["NormalEnd"]}})"));
}

struct CorruptCase {
    const char* name;
    const char* contents;
};

TEST_F(SaveStoreTest, AnUnreadableFileIsKeptAsideUnderANewNameAndNeverOverwritten) {
    // The cases fail at different depths: text that does not parse (cut short, empty), a root that
    // is not an object, a type name the store does not know, and values or list elements that do
    // not match their type name.
    const CorruptCase cases[] = {
        {"cut short", "{\"FirstGame\": {\"bool\": fal"},
        {"not an object", "[1, 2]"},
        {"unknown type", "{\"FirstGame\": {\"date\": \"2024\"}}"},
        {"wrong value for its type", "{\"count\": {\"int\": \"seven\"}}"},
        {"list with a number", "{\"UnlockedEndings\": {\"strings\": [\"a\", 1]}}"},
        {"empty", ""},
    };
    int n = 0;
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        // Replaces the good file saved by the previous round. Put comes before Restart(), so the
        // engine being ended must not write save.json on its way out, or the damaged text would be
        // lost.
        Put("save.json", c.contents);
        Restart();
        engine::LogCapture capture;
        EXPECT_TRUE(SaveStore::Load("FirstGame", true));
        std::string aside = "save.json.unreadable-" + std::to_string(n);
        EXPECT_TRUE(capture.Contains("kept aside as " + dir + "/" + aside, engine::LogLevel::Warning));
        SaveStore::Save("FirstGame", false);
        EXPECT_EQ(Read(aside), c.contents);  // the earlier ones are kept too
        EXPECT_FALSE(SaveStore::Load("FirstGame", true));
    }
    // After six rounds the first copy still has its own text, so later rounds took new numbers
    // instead of reusing this one.
    EXPECT_EQ(Read("save.json.unreadable-1"), cases[0].contents);
}

}  // namespace

namespace {

class SaveStoreRangeTest : public ::testing::Test, protected store_test::StoreTestFolder {
protected:
    SaveStoreRangeTest() { Restart(); }
};

// Numbers a value of its type cannot hold are a fault of the file, not a wrapped or infinite value.
TEST_F(SaveStoreRangeTest, NumbersOutOfTheirTypesRangeMakeTheFileUnreadable) {
    // The integers are 2^64-1 and 2^32-1, which would both wrap to -1 in a 32-bit int; 1e300 is
    // far above the largest float, about 3.4e38, and would turn into infinity.
    const char* cases[] = {"{\"count\": {\"int\": 18446744073709551615}}", "{\"count\": {\"int\": 4294967295}}",
                           "{\"volume\": {\"float\": 1e300}}"};
    int n = 0;
    for (const char* contents : cases) {
        SCOPED_TRACE(contents);
        ++n;
        Put("save.json", contents);
        Restart();
        engine::LogCapture capture;
        // Both keys are loaded in each round though the file names one of them; the other gives
        // its default because it is absent.
        EXPECT_EQ(SaveStore::Load("count", 7), 7);
        EXPECT_EQ(SaveStore::Load("volume", 0.5f), 0.5f);
        EXPECT_TRUE(Exists("save.json.unreadable-" + std::to_string(n)));
    }
}

}  // namespace
