/*
 * Reads stored .NET binary fixtures into user data and settings records and checks that writing
 * them again gives the same bytes. Bytes pass through NrbfReader to a generic value, which
 * FromNrbf turns into a record; ToNrbf and NrbfWriter take the way back. Comparing whole files
 * catches changes in member order, types or names that a check of values would miss. Bad input is
 * covered too: another class yields no record, while a damaged record throws.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "game/flow/UserData.h"
#include "game/flow/VantGameConfig.h"

namespace {

// Binary mode keeps line-end translation from changing the bytes. The check is an EXPECT because
// gtest's ASSERT macros cannot be used in a function that returns a value; a missing file fails
// the test and yields no bytes.
std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(TEST_FIXTURES) + "/nrbf/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

// On a failed conversion the test is marked as failed and goes on with a default record, so an
// empty optional is never dereferenced.
UserData Read(const std::string& name) {
    auto bytes = Fixture(name);
    auto record = UserData::FromNrbf(engine::NrbfReader().Read(bytes));
    EXPECT_TRUE(record.has_value()) << name;
    return record.value_or(UserData{});
}

// The library name is part of what the byte comparisons depend on; another name would break them
// even with correct members.
std::vector<std::uint8_t> Write(const engine::NrbfValue& v) { return engine::NrbfWriter("Assembly-CSharp").Write(v); }

TEST(UserDataTest, FreshRecordWritesTheBytesDotNetWrites) {
    EXPECT_EQ(Write(UserData{}.ToNrbf()), Fixture("userdata_default.bin"));
    EXPECT_EQ(Read("userdata_default.bin"), UserData{});
}

TEST(UserDataTest, StoredValuesReadBackExactly) {
    UserData d = Read("userdata_values.bin");
    EXPECT_DOUBLE_EQ(d.playerMoney, 123456.789);
    EXPECT_EQ(d.playerName, "Ana ñ 名");
    EXPECT_EQ(d.playerRanking, -42);
    EXPECT_FALSE(d.firstInGame);
    EXPECT_TRUE(d.isAgree);
    EXPECT_FALSE(d.isFirstOOA);
    EXPECT_EQ(d.timeScale, 0.0f);
    EXPECT_EQ(d.numGameLose, 7);
    EXPECT_EQ(d.gameIndex, 3);
    // The largest 32-bit signed value, which a narrower type would not survive.
    EXPECT_EQ(d.waveIndex, 2147483647);
    ASSERT_TRUE(d.unlockEndings);
    // An absent entry between two present ones must keep its place and stay distinct from an empty
    // string.
    EXPECT_EQ(*d.unlockEndings, (std::vector<std::optional<std::string>>{"NormalEnd", std::nullopt, "DogLover"}));
    EXPECT_FALSE(d.soundOn);
    EXPECT_TRUE(d.vibrateOn);
    EXPECT_FALSE(d.musicOn);
    EXPECT_EQ(d.soundVolume, 0.25f);
    EXPECT_EQ(Write(d.ToNrbf()), Fixture("userdata_values.bin"));
}

TEST(UserDataTest, AbsentStringAndArraySurviveARoundTrip) {
    UserData d = Read("userdata_nulls.bin");
    EXPECT_FALSE(d.playerName.has_value());
    EXPECT_FALSE(d.unlockEndings.has_value());
    EXPECT_EQ(Write(d.ToNrbf()), Fixture("userdata_nulls.bin"));
}

TEST(UserDataTest, LongRunsOfAbsentEndingsRoundTrip) {
    UserData d = Read("userdata_nullruns.bin");
    ASSERT_TRUE(d.unlockEndings);
    // NRBF packs runs of nulls and uses a one-byte count only up to 255. An array of 300 with its
    // ends filled leaves room for a run of 298, which needs the longer count.
    ASSERT_EQ(d.unlockEndings->size(), 300u);
    EXPECT_EQ((*d.unlockEndings)[0], "Murderer");
    EXPECT_EQ((*d.unlockEndings)[299], "EscapeAlone");
    EXPECT_FALSE((*d.unlockEndings)[150].has_value());
    EXPECT_EQ(Write(d.ToNrbf()), Fixture("userdata_nullruns.bin"));
}

TEST(UserDataTest, SharedStringsReadAsTheirValues) {
    UserData d = Read("userdata_sharedstrings.bin");
    EXPECT_EQ(d.playerName, "HappyLastTime");
    // The first and last entries equal the player's name. NRBF can store a repeated string once
    // and refer back to it, so the reader has to resolve such references.
    EXPECT_EQ(*d.unlockEndings, (std::vector<std::optional<std::string>>{"HappyLastTime", "Co_suicide", "HappyLastTime"}));
}

TEST(UserDataTest, AnotherClassIsNotARecord) {
    auto bytes = Fixture("vantgameconfig_default.bin");
    EXPECT_FALSE(UserData::FromNrbf(engine::NrbfReader().Read(bytes)).has_value());
}

TEST(UserDataTest, MemberOfTheWrongTypeFailsClearly) {
    auto value = UserData{}.ToNrbf();
    // Swaps an integer member for a boolean under the same name, so a lookup by name alone would
    // not notice.
    value.AsClass()->FindMember("gameIndex")->value = engine::NrbfPrimitive::Boolean(true);
    EXPECT_THROW(UserData::FromNrbf(value), engine::NrbfError);
    auto missing = UserData{}.ToNrbf();
    // Drops the last member; a gap must throw and not be filled with a default.
    missing.AsClass()->members.pop_back();
    EXPECT_THROW(UserData::FromNrbf(missing), engine::NrbfError);
}

TEST(VantGameConfigTest, SettingsFilesReadAndWriteLikeDotNet) {
    struct Case {
        const char* file;
        const char* title;
        const char* desc;
        bool required;
    };
    for (const Case& c : {Case{"vantgameconfig_default.bin", "We miss you, hero", "Come back and fight!!", false},
                          Case{"vantgameconfig_required.bin", "Hi", "Back soon", true}}) {
        auto bytes = Fixture(c.file);
        auto v = Vantrix::VantGameConfig::FromNrbf(engine::NrbfReader().Read(bytes));
        ASSERT_TRUE(v) << c.file;
        EXPECT_EQ(v->notificationTitle, c.title);
        EXPECT_EQ(v->notificationDesc, c.desc);
        EXPECT_EQ(v->isInternetConnectionRequired, c.required);
        // Compares with the very bytes read, so reading and writing must lose nothing.
        EXPECT_EQ(Write(v->ToNrbf()), bytes) << c.file;
    }
    EXPECT_EQ(Write(Vantrix::VantGameConfig{}.ToNrbf()), Fixture("vantgameconfig_default.bin"));
}

TEST(VantGameConfigTest, TextFormIsIndentedJson) {
    Vantrix::VantGameConfig v;
    Vantrix::VantGameConfig copy(v);
    EXPECT_EQ(copy, v);
    // Pins the exact text: four spaces of indent, this order of members and no newline at the end.
    EXPECT_EQ(v.ToString(),
              "{\n    \"notificationTitle\": \"We miss you, hero\",\n    \"notificationDesc\": \"Come back and fight!!\",\n"
              "    \"isInternetConnectionRequired\": false\n}");
}

}  // namespace
