/*
 * Decodes .NET binary messages with NrbfReader and compares the resulting class records with
 * expected values. The fixture tests take a file name and its values from the shared case tables,
 * read the file's bytes, and check the record's header first, then the member layout, then the
 * values. A message assembled byte by byte covers record kinds with untyped member lists and
 * system classes. The remaining tests pin down accessor errors and what happens to bytes after the
 * end record.
 */
#include <gtest/gtest.h>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"
#include "tests/engine/storage/NrbfTestSupport.h"

namespace {

using namespace engine;
using namespace nrbftest;

// The file stores the full display name, so it is compared verbatim, version and culture parts
// included.
const char* const kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The shared pointer returned here keeps the record alive after the temporary reader and value are
// gone.
NrbfClassPtr ReadClass(const Bytes& bytes) {
    return NrbfReader().Read(bytes).AsClass();
}

// ASSERT_LT leaves only this helper, not the calling test, so it protects the indexing below while
// the caller carries on with its next member.
void ExpectMember(const NrbfClass& object, std::size_t index, const char* name, NrbfBinaryType type) {
    ASSERT_LT(index, object.members.size());
    EXPECT_EQ(object.members[index].name, name);
    EXPECT_EQ(object.members[index].binaryType, type) << name;
}

// Looks the member up by name, so value checks do not depend on position. The name must be one the
// record holds.
const NrbfPrimitive& Primitive(const NrbfClass& object, const char* name) {
    const NrbfMember* member = object.FindMember(name);
    EXPECT_NE(member, nullptr) << name;
    return member->value.AsPrimitive();
}

class NrbfReaderUserData : public testing::TestWithParam<UserDataCase> {};

// Floating-point members are compared exactly: the expected literals and the stored values should
// have identical bits, so a tolerance would only hide a decoding error.
TEST_P(NrbfReaderUserData, ReadsEveryMember) {
    const UserDataCase& expected = GetParam();
    const NrbfClassPtr record = ReadClass(ReadFixture(expected.file));
    EXPECT_EQ(record->name, "UserData");
    EXPECT_EQ(record->libraryName, kLibrary);
    EXPECT_FALSE(record->isSystem);

    const char* const names[] = {"playerMoney", "playerName", "playerRanking", "firstInGame",
                                 "isAgree",     "isFirstOOA", "timeScale",     "numGameLose",
                                 "gameIndex",   "waveIndex",  "unlockEndings", "soundOn",
                                 "vibrateOn",   "musicOn",    "soundVolume"};
    // Stops the test before the loop and the later lookups can run on a record of another shape.
    ASSERT_EQ(record->members.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        // Only index 1 (playerName) and index 10 (unlockEndings) are not primitives. Adding or
        // moving a member means changing these two numbers together with the name list.
        const NrbfBinaryType type = i == 1    ? NrbfBinaryType::String
                                    : i == 10 ? NrbfBinaryType::StringArray
                                              : NrbfBinaryType::Primitive;
        ExpectMember(*record, i, names[i], type);
    }

    EXPECT_EQ(Primitive(*record, "playerMoney").AsDouble(), expected.playerMoney);
    EXPECT_EQ(Primitive(*record, "playerRanking").AsInt32(), expected.playerRanking);
    EXPECT_EQ(Primitive(*record, "firstInGame").AsBoolean(), expected.firstInGame);
    EXPECT_EQ(Primitive(*record, "isAgree").AsBoolean(), expected.isAgree);
    EXPECT_EQ(Primitive(*record, "isFirstOOA").AsBoolean(), expected.isFirstOOA);
    EXPECT_EQ(Primitive(*record, "timeScale").AsSingle(), expected.timeScale);
    EXPECT_EQ(Primitive(*record, "numGameLose").AsInt32(), expected.numGameLose);
    EXPECT_EQ(Primitive(*record, "gameIndex").AsInt32(), expected.gameIndex);
    EXPECT_EQ(Primitive(*record, "waveIndex").AsInt32(), expected.waveIndex);
    EXPECT_EQ(Primitive(*record, "soundOn").AsBoolean(), expected.soundOn);
    EXPECT_EQ(Primitive(*record, "vibrateOn").AsBoolean(), expected.vibrateOn);
    EXPECT_EQ(Primitive(*record, "musicOn").AsBoolean(), expected.musicOn);
    EXPECT_EQ(Primitive(*record, "soundVolume").AsSingle(), expected.soundVolume);

    // A null string and a string with text are different outcomes, so the null case is checked on
    // the value itself rather than through AsString.
    const NrbfValue& name = record->FindMember("playerName")->value;
    if (expected.playerName) {
        EXPECT_EQ(*name.AsString(), *expected.playerName);
    } else {
        EXPECT_TRUE(name.IsNull());
    }

    // An absent list must read as null, while the default case, an empty Items, must read as an
    // array with no elements. The early return also skips the sharing checks, which need elements.
    const NrbfValue& endings = record->FindMember("unlockEndings")->value;
    if (!expected.unlockEndings) {
        EXPECT_TRUE(endings.IsNull());
        return;
    }
    const auto& items = endings.AsStringArray()->items;
    ASSERT_EQ(items.size(), expected.unlockEndings->size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each element is optional in its own right: a null inside the array has to stay at its
        // index, as with the 298 nulls between the two texts of the null-run fixture.
        const auto& want = (*expected.unlockEndings)[i];
        if (want) {
            ASSERT_NE(items[i], nullptr) << "element " << i;
            EXPECT_EQ(*items[i], *want) << "element " << i;
        } else {
            EXPECT_EQ(items[i], nullptr) << "element " << i;
        }
    }
    // Compares addresses, because equal text would also pass if the reader made copies. The
    // indexes follow the fixture's list: elements 0 and 2 repeat playerName, element 1 is another
    // text.
    if (expected.sharedName) {
        // One string object in the file stays one object after reading.
        EXPECT_EQ(items[0].get(), name.AsString().get());
        EXPECT_EQ(items[2].get(), name.AsString().get());
        EXPECT_NE(items[1].get(), name.AsString().get());
    }
}

// Makes one test per fixture, so a failure in one file does not stop the others from being
// checked.
INSTANTIATE_TEST_SUITE_P(NrbfFixtures, NrbfReaderUserData, testing::ValuesIn(UserDataCases()));

// All files share one test body here, so the trace supplies the file name on failure, and a failed
// ASSERT also ends the loop for the files after it.
TEST(NrbfReaderConfig, ReadsEveryMember) {
    for (const ConfigCase& expected : ConfigCases()) {
        SCOPED_TRACE(expected.file);
        const NrbfClassPtr record = ReadClass(ReadFixture(expected.file));
        EXPECT_EQ(record->name, "Vantrix.VantGameConfig");
        EXPECT_EQ(record->libraryName, kLibrary);
        ASSERT_EQ(record->members.size(), 3u);
        ExpectMember(*record, 0, "notificationTitle", NrbfBinaryType::String);
        ExpectMember(*record, 1, "notificationDesc", NrbfBinaryType::String);
        ExpectMember(*record, 2, "isInternetConnectionRequired", NrbfBinaryType::Primitive);
        EXPECT_EQ(*record->members[0].value.AsString(), expected.notificationTitle);
        EXPECT_EQ(*record->members[1].value.AsString(), expected.notificationDesc);
        EXPECT_EQ(record->members[2].value.AsPrimitive().AsBoolean(), expected.isInternetConnectionRequired);
    }
}

// playerMoney is a Double and playerName a string, so asking for an Int32 or a string array must
// throw instead of converting. An unknown member name is not an error: the lookup returns null.
TEST(NrbfReaderValues, WrongAccessorThrowsInsteadOfMisreading) {
    const NrbfClassPtr record = ReadClass(ReadFixture("userdata_default.bin"));
    EXPECT_THROW(Primitive(*record, "playerMoney").AsInt32(), NrbfError);
    EXPECT_THROW(record->FindMember("playerName")->value.AsStringArray(), NrbfError);
    EXPECT_EQ(record->FindMember("noSuchMember"), nullptr);
}

// Records a .NET writer uses for other graphs: member lists without types, system classes,
// MemberPrimitiveTyped in an object member, references forward and backward.
TEST(NrbfReaderRecords, AcceptsUntypedSystemAndTypedPrimitiveRecords) {
    // Box (id 1) lists its members without types, so the value of a brings its own type: record
    // byte 8, type byte 8, then -7. Member b names id 5, which is defined only after Box is
    // complete. System.Pair does list types, so its Single follows as four bare bytes, while its
    // String is still a full record with id 6.
    const Bytes bytes = MessageBuilder()
                            .Header(1)
                            .Library(2, "Lib")
                            .Byte(3)
                            .Int32(1)
                            .String("Box")
                            .Int32(2)
                            .String("a")
                            .String("b")
                            .Int32(2)  // ClassWithMembers
                            .Byte(8)
                            .Byte(8)
                            .Int32(-7)     // a: typed Int32
                            .Reference(5)  // b: later system class
                            .Byte(4)
                            .Int32(5)
                            .String("System.Pair")
                            .Int32(2)
                            .String("x")
                            .String("y")
                            .Byte(0)
                            .Byte(1)
                            .Byte(11)           // x Primitive Single, y String
                            .Int32(0x3F800000)  // 1.0f
                            .Byte(6)
                            .Int32(6)
                            .String("s")
                            .End()
                            .Take();
    const NrbfClassPtr box = ReadClass(bytes);
    EXPECT_EQ(box->name, "Box");
    EXPECT_EQ(box->libraryName, "Lib");
    // With no type in the member list, the declared type falls back to Object, yet the value still
    // knows that it is an Int32.
    EXPECT_EQ(box->members[0].binaryType, NrbfBinaryType::Object);
    EXPECT_EQ(box->members[0].value.AsPrimitive().AsInt32(), -7);
    // AsClass succeeds only if the forward reference to id 5 was replaced by the object read
    // later.
    const NrbfClassPtr pair = box->members[1].value.AsClass();
    EXPECT_TRUE(pair->isSystem);
    EXPECT_EQ(pair->libraryName, "");
    EXPECT_EQ(pair->members[0].value.AsPrimitive().AsSingle(), 1.0f);
    EXPECT_EQ(*pair->members[1].value.AsString(), "s");
}

// The end record closes the message, so a stray byte behind it must neither raise an error nor
// disturb the values already read.
TEST(NrbfReaderRecords, IgnoresBytesAfterMessageEnd) {
    Bytes bytes = ReadFixture("vantgameconfig_required.bin");
    bytes.push_back(0xFF);
    EXPECT_EQ(*ReadClass(bytes)->members[0].value.AsString(), "Hi");
}

}  // namespace
