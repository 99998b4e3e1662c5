/*
 * Checks NrbfWriter against bytes from three sources: the fixture files, short record sequences
 * worked out by hand, and its own output after a trip through NrbfReader. Records are built in
 * memory, written, read back and written again, and the second encoding must equal the first. That
 * last step catches lost object identity, which a comparison of texts alone would miss. Values
 * that contradict their declared type must be refused with a message naming the problem.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "tests/engine/storage/NrbfTestSupport.h"

namespace {

using namespace engine;
using namespace nrbftest;

struct FixtureCase {
    // Points at a string literal from the case tables, so it stays valid after those temporary
    // tables are destroyed.
    const char* file;
    NrbfValue value;  // built from scratch, not read
};

// Both fixture tests draw on this list, so a case added to either table is checked for writing
// without further changes here.
std::vector<FixtureCase> FixtureCases() {
    std::vector<FixtureCase> cases;
    for (const UserDataCase& values : UserDataCases()) cases.push_back({values.file, MakeUserData(values)});
    for (const ConfigCase& values : ConfigCases()) cases.push_back({values.file, MakeConfig(values)});
    return cases;
}

// Whole messages are compared, so the numbering of objects, the sharing of strings and the
// grouping of nulls must all agree with .NET, not just the values.
TEST(NrbfWriterFixtures, WritesWhatDotNetWrote) {
    for (const FixtureCase& fixture : FixtureCases()) {
        SCOPED_TRACE(fixture.file);
        const Bytes expected = ReadFixture(fixture.file);
        EXPECT_EQ(NrbfWriter("Assembly-CSharp").Write(fixture.value), expected);
        // What the reader makes of the file writes back unchanged too.
        EXPECT_EQ(NrbfWriter("Assembly-CSharp").Write(NrbfReader().Read(expected)), expected);
    }
}

// The expected bytes are the fixture with only its library name patched, so any other difference
// fails. Reading the name back also checks that its length prefix fits the new text.
TEST(NrbfWriterFixtures, OtherModuleChangesOnlyTheLibraryName) {
    for (const FixtureCase& fixture : FixtureCases()) {
        SCOPED_TRACE(fixture.file);
        const Bytes written = NrbfWriter("Other.Module").Write(fixture.value);
        EXPECT_EQ(written, WithModule(ReadFixture(fixture.file), "Other.Module"));
        EXPECT_EQ(NrbfReader().Read(written).AsClass()->libraryName,
                  "Other.Module, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    }
}

struct NullRunCase {
    std::size_t nulls;
    Bytes encoding;  // the record(s) the run is written as
};

// googletest finds this overload through the namespace of the parameter type and shows the run
// length instead of the raw bytes.
void PrintTo(const NullRunCase& param, std::ostream* out) {
    *out << param.nulls << " nulls";
}

class NrbfWriterNullRuns : public testing::TestWithParam<NullRunCase> {};

// A string shared by a member and array elements, and a run of nulls, survive writing and reading.
TEST_P(NrbfWriterNullRuns, RoundTripsSharedStringsAndNulls) {
    // The list becomes: shared, the nulls, other, shared. The run is thus enclosed by strings on
    // both sides, and its length is exactly the parameter.
    const NullRunCase& param = GetParam();
    const NrbfString shared = MakeNrbfString("shared");
    auto list = std::make_shared<NrbfStringArray>();
    list->items.push_back(shared);
    // Resizing fills with null pointers. The 1 counts the string already there, so two nulls grow
    // the list from 1 to 3.
    list->items.resize(1 + param.nulls);
    list->items.push_back(MakeNrbfString("other"));
    list->items.push_back(shared);
    auto numbers = std::make_shared<NrbfPrimitiveArray>();
    numbers->items = {NrbfPrimitive::Int32(1), NrbfPrimitive::Int32(-2), NrbfPrimitive::Int32(2147483647)};
    auto record = std::make_shared<NrbfClass>();
    record->name = "Sample";
    record->members = {NrbfMember::String("name", shared), NrbfMember::StringArray("list", list),
                       NrbfMember::PrimitiveArray("numbers", NrbfPrimitiveType::Int32, numbers)};

    const Bytes bytes = NrbfWriter("Game").Write(NrbfValue(record));
    // The first element refers back to the member's string; the nulls follow as one run.
    Bytes reference{9, 3, 0, 0, 0};
    // Id 3 is the shared string, after the record (1) and the library (2). For two nulls the bytes
    // searched for are 9, 3, 0, 0, 0, 13, 2, which also shows that nothing stands between the
    // reference and the run.
    reference.insert(reference.end(), param.encoding.begin(), param.encoding.end());
    Find(bytes, reference);

    const NrbfClassPtr read = NrbfReader().Read(bytes).AsClass();
    const NrbfString& name = read->members[0].value.AsString();
    const auto& items = read->members[1].value.AsStringArray()->items;
    ASSERT_EQ(items.size(), param.nulls + 3);
    EXPECT_EQ(*name, "shared");
    // Address comparisons: the member and both outer elements must be one object again after
    // reading.
    EXPECT_EQ(items.front().get(), name.get());
    EXPECT_EQ(items.back().get(), name.get());
    // Nulls occupy indexes 1 to nulls, so with 300 of them the other text sits at 301 and the last
    // shared string at 302.
    for (std::size_t i = 1; i <= param.nulls; ++i) EXPECT_EQ(items[i], nullptr) << i;
    EXPECT_EQ(*items[param.nulls + 1], "other");
    EXPECT_EQ(read->members[2].value.AsPrimitiveArray()->items, numbers->items);
    // Had the reader split the shared string into copies, its text would be written again here and
    // the bytes would differ.
    EXPECT_EQ(NrbfWriter("Game").Write(NrbfValue(read)), bytes);
}

// Covers each encoding and the border between them: a single null is record 10 without a count, 2
// to 255 use record 13 with a one-byte count, and from 256 on record 14 carries a four-byte count,
// low byte first. 300 is 44 + 1 * 256, hence 44, 1, 0, 0.
INSTANTIATE_TEST_SUITE_P(NrbfLengths, NrbfWriterNullRuns,
                         testing::Values(NullRunCase{1, {10}}, NullRunCase{2, {13, 2}},
                                         NullRunCase{255, {13, 255}}, NullRunCase{256, {14, 0, 1, 0, 0}},
                                         NullRunCase{300, {14, 44, 1, 0, 0}}));

// Every call gives a separate object with the same class name and member list, which is what lets
// the writer reuse the list.
NrbfClassPtr Player(const char* name) {
    auto player = std::make_shared<NrbfClass>();
    player->name = "Player";
    player->members = {NrbfMember::String("name", MakeNrbfString(name))};
    return player;
}

// A second object of a class refers to the first one's member list; objects in object arrays are
// primitives with their type, strings, nulls or references.
TEST(NrbfWriterGraphs, RepeatedClassAndObjectArrayRoundTrip) {
    auto team = std::make_shared<NrbfClass>();
    team->name = "Team";
    NrbfMember leader{.name = "leader", .binaryType = NrbfBinaryType::Class, .typeName = "Player"};
    leader.value = Player("Ana");
    // Copying keeps the declared type and type name; replacing the value afterwards leaves the
    // leader's own object alone.
    NrbfMember deputy = leader;
    deputy.name = "deputy";
    deputy.value = Player("Bo");
    auto extras = std::make_shared<NrbfObjectArray>();
    // One element of each kind. The last is the leader object itself, so it must be written as a
    // reference and not as a third player.
    extras->items = {NrbfPrimitive::Int32(7), MakeNrbfString("x"), NrbfValue(), leader.value};
    NrbfMember extrasMember{.name = "extras", .binaryType = NrbfBinaryType::ObjectArray};
    extrasMember.value = extras;
    team->members = {leader, deputy, extrasMember};

    // The deputy's record should shrink to a marker and two ids: 1, then its own id 4, then id 3
    // of the player whose member list it borrows. The search further down looks for those nine
    // bytes.
    const Bytes bytes = NrbfWriter("Game").Write(NrbfValue(team));
    const NrbfClassPtr read = NrbfReader().Read(bytes).AsClass();
    const NrbfClassPtr readLeader = read->members[0].value.AsClass();
    EXPECT_EQ(*readLeader->members[0].value.AsString(), "Ana");
    EXPECT_EQ(*read->members[1].value.AsClass()->members[0].value.AsString(), "Bo");
    EXPECT_EQ(read->members[0].typeName, "Player");
    const auto& items = read->members[2].value.AsObjectArray()->items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].AsPrimitive().AsInt32(), 7);
    EXPECT_EQ(*items[1].AsString(), "x");
    EXPECT_TRUE(items[2].IsNull());
    // Compares pointers: the array element and the leader member must be the same object, not two
    // equal players.
    EXPECT_EQ(items[3].AsClass(), readLeader);
    // Ids: team 1, library 2, players 3 and 4, array 5; the second player reuses the first's member list.
    Find(bytes, {1, 4, 0, 0, 0, 3, 0, 0, 0});
    EXPECT_EQ(NrbfWriter("Game").Write(NrbfValue(read)), bytes);
}

// Each mismatch is made by replacing only a member's value after construction, so the declared
// type from the factory call stays behind and contradicts it.
TEST(NrbfWriterErrors, RefusesValuesThatDoNotMatchTheirType) {
    auto wrongMember = std::make_shared<NrbfClass>();
    wrongMember->name = "Bad";
    wrongMember->members = {NrbfMember::StringArray("list", nullptr)};
    wrongMember->members[0].value = MakeNrbfString("not an array");

    auto wrongPrimitive = std::make_shared<NrbfClass>();
    wrongPrimitive->name = "Bad";
    wrongPrimitive->members = {NrbfMember::Primitive("count", NrbfPrimitive::Int32(1))};
    wrongPrimitive->members[0].value = NrbfPrimitive::Double(1.0);

    auto mixedArray = std::make_shared<NrbfPrimitiveArray>();
    // The first element sets the array's type to Int32, so the Boolean after it is the one
    // reported.
    mixedArray->items = {NrbfPrimitive::Int32(1), NrbfPrimitive::Boolean(true)};

    const struct {
        const char* name;
        NrbfValue root;
        const char* message;
    } cases[] = {
        {"member kind", wrongMember, "member 'list' of Bad: declared StringArray, holds a string"},
        {"primitive type", wrongPrimitive, "member 'count' of Bad: declared Int32, holds a Double"},
        {"array element", mixedArray, "a Boolean in an array of Int32"},
        {"null root", NrbfValue(), "root must be a class, string or array"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        try {
            NrbfWriter("Game").Write(row.root);
            // Reached only when Write returns normally, which would mean that the bad value was
            // accepted.
            ADD_FAILURE() << "no error";
        } catch (const NrbfError& error) {
            // Looks for the text anywhere in the message, so surrounding context may change
            // without breaking the test.
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
