/*
 * Ties each fixture file to the values it holds and offers the tools to rebuild or patch its
 * bytes. The case tables feed both directions: reader tests compare decoded members with them, and
 * writer tests turn them into in-memory records whose encoding must equal the file. The byte
 * helpers locate and replace parts of a finished message. MessageBuilder appends raw records and
 * returns itself for chaining; it does not check that the result is a well-formed message.
 */
#include "tests/engine/storage/NrbfTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/storage/NrbfWriter.h"

namespace nrbftest {

using namespace engine;

// Binary mode keeps bytes that look like line endings untouched. A missing file records a failure
// but does not stop the test, and the result is then empty.
Bytes ReadFixture(const std::string& file) {
    std::ifstream in(std::string(TEST_FIXTURES) + "/nrbf/" + file, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << file;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each case names only the fields that differ from the defaults in UserDataCase. Designated
// initializers must stay in the struct's declaration order to compile.
std::vector<UserDataCase> UserDataCases() {
    std::vector<UserDataCase> cases;
    cases.push_back({.file = "userdata_default.bin"});
    // The name mixes one-, two- and three-byte UTF-8 characters: 7 characters take 10 bytes, so a
    // length counted in characters would not match. waveIndex is the largest Int32.
    cases.push_back({.file = "userdata_values.bin",
                     .playerMoney = 123456.789,
                     .playerName = "Ana \xC3\xB1 \xE5\x90\x8D",
                     .playerRanking = -42,
                     .firstInGame = false,
                     .isAgree = true,
                     .isFirstOOA = false,
                     .timeScale = 0.0f,
                     .numGameLose = 7,
                     .gameIndex = 3,
                     .waveIndex = 2147483647,
                     .unlockEndings = Items{"NormalEnd", std::nullopt, "DogLover"},
                     .soundOn = false,
                     .vibrateOn = true,
                     .musicOn = false,
                     .soundVolume = 0.25f});
    // Both fields need an explicit nullopt, since their defaults are a text and an empty list, not
    // null.
    cases.push_back(
        {.file = "userdata_nulls.bin", .playerName = std::nullopt, .unlockEndings = std::nullopt});
    // All 300 elements start as null. Setting the first and last leaves a run of 298, more than a
    // one-byte count can hold.
    Items longList(300);
    longList.front() = "Murderer";
    longList.back() = "EscapeAlone";
    cases.push_back({.file = "userdata_nullruns.bin", .unlockEndings = longList});
    cases.push_back({.file = "userdata_sharedstrings.bin",
                     .playerName = "HappyLastTime",
                     .unlockEndings = Items{"HappyLastTime", "Co_suicide", "HappyLastTime"},
                     .sharedName = true});
    return cases;
}

std::vector<ConfigCase> ConfigCases() {
    return {{"vantgameconfig_default.bin", "We miss you, hero", "Come back and fight!!", false},
            {"vantgameconfig_required.bin", "Hi", "Back soon", true}};
}

// A missing item becomes a null pointer at the same index. Sharing one string between elements is
// not done here but afterwards, in MakeUserData.
NrbfStringArrayPtr MakeStrings(const Items& items) {
    auto array = std::make_shared<NrbfStringArray>();
    for (const auto& item : items) array->items.push_back(item ? MakeNrbfString(*item) : nullptr);
    return array;
}

NrbfValue MakeUserData(const UserDataCase& values) {
    const NrbfString name = values.playerName ? MakeNrbfString(*values.playerName) : nullptr;
    // Stays null when the case has no list; an empty list instead gives an array object with no
    // elements, which is encoded differently.
    NrbfStringArrayPtr endings;
    if (values.unlockEndings) {
        endings = MakeStrings(*values.unlockEndings);
        for (NrbfString& item : endings->items) {
            // Swaps in the pointer, not the text, so that the writer meets one object several
            // times and can write references to it. Null items and a null name are ruled out
            // before both are dereferenced. With the shared-string case, elements 0 and 2 take
            // over the name's object.
            if (values.sharedName && item && name && *item == *name) item = name;
        }
    }
    auto record = std::make_shared<NrbfClass>();
    record->name = "UserData";
    // The order must equal the fixture's, because the writer tests compare whole messages byte for
    // byte. No library name is set on the record: the module name comes from the writer.
    record->members = {
        NrbfMember::Primitive("playerMoney", NrbfPrimitive::Double(values.playerMoney)),
        NrbfMember::String("playerName", name),
        NrbfMember::Primitive("playerRanking", NrbfPrimitive::Int32(values.playerRanking)),
        NrbfMember::Primitive("firstInGame", NrbfPrimitive::Boolean(values.firstInGame)),
        NrbfMember::Primitive("isAgree", NrbfPrimitive::Boolean(values.isAgree)),
        NrbfMember::Primitive("isFirstOOA", NrbfPrimitive::Boolean(values.isFirstOOA)),
        NrbfMember::Primitive("timeScale", NrbfPrimitive::Single(values.timeScale)),
        NrbfMember::Primitive("numGameLose", NrbfPrimitive::Int32(values.numGameLose)),
        NrbfMember::Primitive("gameIndex", NrbfPrimitive::Int32(values.gameIndex)),
        NrbfMember::Primitive("waveIndex", NrbfPrimitive::Int32(values.waveIndex)),
        NrbfMember::StringArray("unlockEndings", endings),
        NrbfMember::Primitive("soundOn", NrbfPrimitive::Boolean(values.soundOn)),
        NrbfMember::Primitive("vibrateOn", NrbfPrimitive::Boolean(values.vibrateOn)),
        NrbfMember::Primitive("musicOn", NrbfPrimitive::Boolean(values.musicOn)),
        NrbfMember::Primitive("soundVolume", NrbfPrimitive::Single(values.soundVolume)),
    };
    return record;
}

NrbfValue MakeConfig(const ConfigCase& values) {
    auto record = std::make_shared<NrbfClass>();
    record->name = "Vantrix.VantGameConfig";
    record->members = {
        NrbfMember::String("notificationTitle", MakeNrbfString(values.notificationTitle)),
        NrbfMember::String("notificationDesc", MakeNrbfString(values.notificationDesc)),
        NrbfMember::Primitive("isInternetConnectionRequired",
                              NrbfPrimitive::Boolean(values.isInternetConnectionRequired)),
    };
    return record;
}

// Works on a copy, so calls can be nested and the input stays unchanged.
Bytes Concat(const Bytes& bytes, std::string_view text) {
    Bytes result = bytes;
    result.insert(result.end(), text.begin(), text.end());
    return result;
}

// When nothing matches, the failure is recorded and the size of bytes is returned. Some callers
// ignore the offset and use the call purely as a check.
std::size_t Find(const Bytes& bytes, const Bytes& pattern) {
    const auto found = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    EXPECT_NE(found, bytes.end()) << "pattern not in message";
    return static_cast<std::size_t>(found - bytes.begin());
}

// The length byte is part of the search pattern and is replaced along with the name. For
// Other.Module it changes from 70 to 67, and the message becomes three bytes shorter.
Bytes WithModule(const Bytes& bytes, std::string_view moduleName) {
    const std::string oldName = NrbfWriter::LibraryDisplayName("Assembly-CSharp");
    const std::string newName = NrbfWriter::LibraryDisplayName(moduleName);
    // Both names are shorter than 128 bytes, so each length prefix is one byte.
    const std::size_t at = Find(bytes, Concat({static_cast<std::uint8_t>(oldName.size())}, oldName));
    Bytes result(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    result = Concat(Concat(result, std::string(1, static_cast<char>(newName.size()))), newName);
    // Resumes behind the old name; the extra 1 skips its length byte, which was already replaced.
    result.insert(result.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 1 + oldName.size()),
                  bytes.end());
    return result;
}

MessageBuilder& MessageBuilder::Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

// Low byte first: 300 becomes 44, 1, 0, 0. Converting to unsigned before the shift gives negative
// values their two's complement bytes, so -1 becomes four bytes of 255.
MessageBuilder& MessageBuilder::Int32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
}

// The format's length prefix carries seven bits per byte, so this single byte is right for up to
// 127 bytes of text.
MessageBuilder& MessageBuilder::String(std::string_view text) {
    Byte(static_cast<std::uint8_t>(text.size()));  // short texts only
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

// Must come first in a message. rootId is the id of the object that reading returns; the other
// three numbers are the header id and format version 1.0.
MessageBuilder& MessageBuilder::Header(std::int32_t rootId) {
    return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0);
}

MessageBuilder& MessageBuilder::Library(std::int32_t id, std::string_view name) {
    return Byte(12).Int32(id).String(name);
}

// The class refers to library 2, so Library(2) has to be in the message too. The value of next is
// not written here; the following call must supply it.
MessageBuilder& MessageBuilder::NodeClass(std::int32_t id) {
    return Byte(5).Int32(id).String("Node").Int32(1).String("next").Byte(2).Int32(2);
}

// Writes no names or types: they are taken from the class with metadataId, and only the member
// values follow.
MessageBuilder& MessageBuilder::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    return Byte(1).Int32(id).Int32(metadataId);
}

// The id may belong to an object that appears later in the message.
MessageBuilder& MessageBuilder::Reference(std::int32_t id) {
    return Byte(9).Int32(id);
}

MessageBuilder& MessageBuilder::End() {
    return Byte(11);
}

}  // namespace nrbftest
