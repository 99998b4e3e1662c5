/*
 * Exercises engine::Preferences through its calls and through the JSON file it keeps in a
 * throwaway folder. A test sets or deletes keys, then either parses preferences.json directly or
 * calls Restart(), so that a new engine has to read the file again. A stored value carries its
 * type, which is why reading a key as another type is tested beside reading an absent one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/StoreTestFolder.h"

using engine::Preferences;

namespace {

class PrefsTest : public ::testing::Test, protected store_test::StoreTestFolder {
protected:
    // The folder base is constructed before this body runs, so Restart() already has a directory
    // to give the engine.
    PrefsTest() { Restart(); }
};

TEST_F(PrefsTest, AbsentKeysGiveTheirDefaults) {
    EXPECT_FALSE(Preferences::HasKey("FirstOpenApp"));
    EXPECT_EQ(Preferences::GetInt("FirstOpenApp", 1), 1);
    EXPECT_EQ(Preferences::GetInt("FirstOpenApp"), 0);
    EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("notifications"), "");
    EXPECT_FALSE(Exists("preferences.json"));  // reading writes nothing
}

TEST_F(PrefsTest, EveryChangeIsOnDiskWhenTheCallReturns) {
    Preferences::SetInt("FirstOpenApp", 0);
    EXPECT_EQ(ReadJson("preferences.json"), nlohmann::json::parse(R"({"FirstOpenApp": {"int": 0}})"));
    Preferences::SetString("notifications", "False");
    Preferences::SetFloat("LVTD1_Rev", 0.1f);
    Preferences::DeleteKey("FirstOpenApp");
    auto file = ReadJson("preferences.json");
    EXPECT_FALSE(file.contains("FirstOpenApp"));
    EXPECT_EQ(file["notifications"], nlohmann::json::parse(R"({"string": "False"})"));

    Restart();  // a new process reads them back exactly
    EXPECT_FALSE(Preferences::HasKey("FirstOpenApp"));
    EXPECT_EQ(Preferences::GetString("notifications"), "False");
    // Exact equality is meant: 0.1 has no exact binary form, so the text in the file must carry
    // enough digits to give back the same float.
    EXPECT_EQ(Preferences::GetFloat("LVTD1_Rev"), 0.1f);
}

TEST_F(PrefsTest, AKeyReadAsAnotherTypeGivesTheDefault) {
    Preferences::SetInt("k", 3);
    EXPECT_EQ(Preferences::GetString("k", "d"), "d");
    EXPECT_EQ(Preferences::GetFloat("k", 2.0f), 2.0f);
    EXPECT_TRUE(Preferences::HasKey("k"));
    Preferences::SetString("k", "text");  // a set replaces the type too
    EXPECT_EQ(Preferences::GetInt("k", -1), -1);
    EXPECT_EQ(Preferences::GetString("k"), "text");
}

TEST_F(PrefsTest, AValueTheFileCannotHoldIsRefusedAndTheOthersStay) {
    // Stored first so that the refused NaN can be seen to leave 1.5 behind, rather than a zero or
    // an absent key.
    Preferences::SetFloat("f", 1.5f);
    engine::LogCapture capture;
    Preferences::SetFloat("f", std::nanf(""));
    Preferences::SetString("s", std::string("\xff\xfe"));
    EXPECT_TRUE(capture.Contains("not finite", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("not valid UTF-8", engine::LogLevel::Error));
    Restart();
    EXPECT_EQ(Preferences::GetFloat("f"), 1.5f);
    EXPECT_FALSE(Preferences::HasKey("s"));
}

TEST_F(PrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Both closing braces are left off. The engine is already running, so this works because the
    // store reads its file at the first Preferences call, which falls inside the capture below.
    Put("preferences.json", "{\"FirstOpenApp\": {\"int\": 0");
    engine::LogCapture capture;
    EXPECT_EQ(Preferences::GetInt("FirstOpenApp", 1), 1);
    EXPECT_TRUE(capture.Contains("kept aside as " + dir + "/preferences.json.unreadable-1", engine::LogLevel::Warning));
    Preferences::SetInt("FirstOpenApp", 0);
    EXPECT_EQ(Read("preferences.json.unreadable-1"), "{\"FirstOpenApp\": {\"int\": 0");
    EXPECT_EQ(Preferences::GetInt("FirstOpenApp", 1), 0);
}

}  // namespace
