/*
 * Feeds damaged messages to NrbfReader and checks that each one ends in an NrbfError saying what
 * is wrong and at which byte offset. The messages are either built record by record with
 * MessageBuilder or made by patching a few bytes of a good fixture. A table drives one
 * parameterized test for the single faults. Two further tests cover nesting right at the limit and
 * fixtures cut off at every possible length.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"
#include "tests/engine/storage/NrbfTestSupport.h"

namespace {

using namespace engine;
using namespace nrbftest;

// `fixture` with the first occurrence of `from` replaced by `to`.
Bytes Patched(const char* fixture, const Bytes& from, const Bytes& to) {
    // The replacement may have another length, and everything behind it then moves. Expected
    // offsets are therefore those of the patched message: putting the single byte 0x30 for a
    // nine-byte string record leaves the record's own offset, 313, unchanged.
    Bytes bytes = ReadFixture(fixture);
    const std::size_t at = Find(bytes, from);
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                bytes.begin() + static_cast<std::ptrdiff_t>(at + from.size()));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), to.begin(), to.end());
    return bytes;
}

// Node 1 -> Node 2 -> ... -> Node count, each a top-level record referring to the next.
Bytes ReferenceChain(int count) {
    // Ids start again at 3 because 2 is the library. A count of 2 gives 1 -> 3 -> 4 with a null
    // (record 10) in the last node, so count is the number of links and there is one node more.
    // The records lie side by side; the depth appears only when the references are followed.
    MessageBuilder message;
    message.Header().Library(2).NodeClass(1).Reference(3);
    for (int id = 3; id < count + 2; ++id) message.ClassWithId(id, 1).Reference(id + 1);
    message.ClassWithId(count + 2, 1).Byte(10);
    return message.End().Take();
}

// Node 1 holding Node 3 holding ... inline, each record nested in its parent's member value.
Bytes InlineChain(int count) {
    // Here no reference is written: the next record stands where the parent's member value
    // belongs, so reading itself goes deeper. A count of 2 gives node 1 holding node 3 holding
    // null, so count is the number of nodes.
    MessageBuilder message;
    message.Header().Library(2).NodeClass(1);
    for (int id = 3; id < count + 2; ++id) message.ClassWithId(id, 1);
    message.Byte(10);
    return message.End().Take();
}

struct BadCase {
    const char* name;
    // A function and not the bytes themselves, so a fixture is read when its case runs and not
    // while the program's static data is being set up.
    std::function<Bytes()> bytes;
    const char* message;  // part of the error's text, the offset included where it is fixed
};

// The header takes 17 bytes, a type byte and four Int32 values, so the first record after it
// stands at offset 17. A field that follows that record's type byte and id stands at 22. The names
// also become test names and have to stay distinct.
const BadCase kBadCases[] = {
    {"empty", [] { return Bytes{}; },
     "truncated message: record type needs 1 bytes, 0 remain at byte offset 0"},
    {"header only", [] { return MessageBuilder().Header().Take(); },
     "record type needs 1 bytes, 0 remain at byte offset 17"},
    {"no header", [] { return MessageBuilder().Library(2).End().Take(); },
     "message starts with BinaryLibrary record, not a serialization header at byte offset 0"},
    {"unsupported version",
     [] { return MessageBuilder().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).End().Take(); },
     "unsupported format version 2.0"},
    {"unknown record type",
     [] {
         return Patched("userdata_default.bin", Concat({6, 3, 0, 0, 0, 3}, "You"), {0x30});
     },
     "record of unknown type 48 where a String belongs at byte offset 313"},
    {"BinaryArray is not supported", [] { return MessageBuilder().Header().Byte(7).Take(); },
     "unexpected BinaryArray record at top level at byte offset 17"},
    {"string length beyond the file",
     [] { return Patched("vantgameconfig_required.bin", Concat({2}, "Hi"), {0x7F}); },
     "string value of 127 bytes runs past the end of the message"},
    {"string length prefix over 5 bytes",
     [] { return MessageBuilder().Header().Byte(6).Int32(1).Int32(-1).Byte(0xFF).Byte(1).Take(); },
     "length prefix of string value is longer than 5 bytes at byte offset 22"},
    {"huge string array",
     [] {
         // The length goes from 0 to 2147483647. The limit on decoded size must refuse it before
         // room for that many elements is set aside.
         return Patched("userdata_default.bin", {17, 4, 0, 0, 0, 0, 0, 0, 0},
                        {17, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
     },
     "decoded message would exceed 67108864 bytes at byte offset 357"},
    {"huge primitive array",
     [] {
         // 2147483647 elements of 4 bytes each make 8589934588 bytes, a product that doesn't fit
         // in 32 bits. What remains is one Int32 and the end record, 5 bytes.
         return MessageBuilder().Header().Byte(15).Int32(1).Int32(0x7FFFFFFF).Byte(8).Int32(5).End().Take();
     },
     "truncated message: array elements needs 8589934588 bytes, 5 remain"},
    {"huge null run",
     [] {
         // The whole message is 32 bytes long, yet it asks for five million empty elements. A
         // check against the bytes that remain can't catch this, since a run of nulls costs the
         // same whatever its count.
         return MessageBuilder()
             .Header()
             .Byte(17)
             .Int32(1)
             .Int32(5000000)
             .Byte(14)
             .Int32(5000000)
             .End()
             .Take();
     },
     "decoded message would exceed"},
    {"negative array length",
     [] { return MessageBuilder().Header().Byte(17).Int32(1).Int32(-1).End().Take(); },
     "negative array length -1 at byte offset 22"},
    {"null run overruns the array",
     [] {
         // The count is little-endian: 42 + 256 is 298 and 44 + 256 is 300. As the array has 300
         // elements and some are already filled, 300 more nulls are too many.
         return Patched("userdata_nullruns.bin", {14, 42, 1, 0, 0}, {14, 44, 1, 0, 0});
     },
     "run of 300 nulls overruns array 4 of 300 elements at byte offset 380"},
    {"null run outside an array",
     [] {
         // Record 13 is a run of nulls with a one-byte count. Even a run of one is refused as a
         // member's value, where the plain null, record 10, is allowed.
         return Patched("userdata_nulls.bin", {0x40, 10}, {0x40, 13, 1});
     },
     "run of nulls outside an array"},
    {"unknown reference id",
     [] {
         return Patched("userdata_default.bin", {9, 4, 0, 0, 0}, {9, 99, 0, 0, 0});
     },
     "reference to unknown object id 99 at byte offset 345"},
    {"root never defined", [] { return MessageBuilder().Header(5).End().Take(); },
     "root object id 5 is never defined"},
    {"duplicate object id",
     [] {
         // Id 3 already belongs to the string "You", so the array can't take it as well.
         return Patched("userdata_default.bin", {17, 4, 0, 0, 0}, {17, 3, 0, 0, 0});
     },
     "duplicate object id 3 at byte offset 357"},
    {"duplicate library id", [] { return MessageBuilder().Header().Library(2).Library(2).Take(); },
     "duplicate library id 2"},
    {"unknown library id", [] { return MessageBuilder().Header().NodeClass(1).Take(); },
     "unknown library id 2 at byte offset 37"},
    {"ClassWithId without earlier class", [] { return MessageBuilder().Header().ClassWithId(1, 7).Take(); },
     "refers to object id 7, which is no earlier class record at byte offset 22"},
    {"unknown binary type",
     [] {
         return Patched("userdata_default.bin", {0x65, 0, 1, 0}, {0x65, 9, 1, 0});
     },
     "unknown binary type 9 of member 'playerMoney'"},
    {"unknown primitive type",
     [] {
         return Patched("userdata_default.bin", {0, 6, 8, 1}, {0, 4, 8, 1});
     },
     "unknown primitive type 4 in member primitive type"},
    {"member of the wrong type",
     [] {
         return Patched("userdata_default.bin", {9, 4, 0, 0, 0}, {9, 3, 0, 0, 0});
     },
     "member 'unlockEndings' of UserData expects a StringArray, found a string (object id 3)"},
    {"array element of the wrong type",
     [] {
         // The element refers to an object defined after it, so its type can be checked only once
         // the later record is known.
         return MessageBuilder()
             .Header()
             .Byte(17)
             .Int32(1)
             .Int32(1)
             .Reference(2)
             .Byte(17)
             .Int32(2)
             .Int32(0)
             .End()
             .Take();
     },
     "element 0 of array 1 expects a String, found a string array"},
    {"reference cycle",
     [] {
         return MessageBuilder()
             .Header()
             .Library(2)
             .NodeClass(1)
             .Reference(3)
             .ClassWithId(3, 1)
             .Reference(1)
             .End()
             .Take();
     },
     "reference cycle through object id 1"},
    {"self-referencing array",
     [] { return MessageBuilder().Header().Byte(16).Int32(1).Int32(1).Reference(1).End().Take(); },
     "reference cycle through object id 1"},
    {"deep nesting by reference", [] { return ReferenceChain(100); }, "objects nested deeper than 64 levels"},
    {"deep inline nesting", [] { return InlineChain(100); }, "records nested deeper than 64 levels"},
    {"null in a member list", [] { return MessageBuilder().Header().Byte(10).Take(); },
     "unexpected ObjectNull record at top level"},
};

// GoogleTest finds this by its name and uses it to show the parameter in its output; without it
// the struct would be printed as raw bytes.
void PrintTo(const BadCase& bad, std::ostream* out) {
    *out << bad.name;
}

class NrbfBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(NrbfBadInput, ThrowsWithWhatAndWhere) {
    const BadCase& bad = GetParam();
    try {
        NrbfReader().Read(bad.bytes());
        FAIL() << "read without error";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
        // Required in every case, also where the expected text mentions no offset.
        EXPECT_TRUE(error.Offset().has_value());
    }
}

// GoogleTest allows only letters, digits and underscores here, so "header only" becomes
// header_only. Two names that differ just in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(NrbfCases, NrbfBadInput, testing::ValuesIn(kBadCases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(NrbfBadInputLimits, NestingJustWithinTheLimitReads) {
    // The counterpart of the two deep cases in the table: it fails if the limit is applied one
    // level too early, for references or for inline records.
    EXPECT_NO_THROW(NrbfReader().Read(ReferenceChain(static_cast<int>(NrbfReader::MaxDepth))));
    EXPECT_NO_THROW(NrbfReader().Read(InlineChain(static_cast<int>(NrbfReader::MaxDepth))));
}

TEST(NrbfBadInputTruncation, EveryPrefixOfEveryFixtureThrows) {
    for (const char* file :
         {"userdata_default.bin", "userdata_values.bin", "userdata_nulls.bin", "userdata_nullruns.bin",
          "userdata_sharedstrings.bin", "vantgameconfig_default.bin", "vantgameconfig_required.bin"}) {
        const Bytes whole = ReadFixture(file);
        // Runs from the empty message to one that lacks just its last byte, so even a missing end
        // record has to be noticed.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            try {
                NrbfReader().Read(prefix);
                ADD_FAILURE() << file << " cut at " << length << " read without error";
            } catch (const NrbfError& error) {
                ASSERT_TRUE(error.Offset().has_value()) << error.what();
                // The offset may equal the length, as when data is wanted right at the cut: a
                // 17-byte header alone fails at offset 17. Beyond that it would point outside the
                // message.
                EXPECT_LE(*error.Offset(), length) << error.what();
            }
        }
    }
}

}  // namespace
