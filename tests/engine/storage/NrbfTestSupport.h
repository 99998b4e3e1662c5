#pragma once
// Shared by the Nrbf tests: the fixture files written by a .NET runtime, the values they hold, and a
// small builder for hand-made messages.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/NrbfValue.h"

namespace nrbftest {

using Bytes = std::vector<std::uint8_t>;
using Items = std::vector<std::optional<std::string>>;

Bytes ReadFixture(const std::string& file);

// The fields of a `UserData` record in declaration order; `unlockEndings` absent means null.
struct UserDataCase {
    const char* file;
    double playerMoney = 10.0;
    std::optional<std::string> playerName = "You";
    std::int32_t playerRanking = 15015;
    bool firstInGame = true;
    bool isAgree = false;
    bool isFirstOOA = true;
    float timeScale = 1.0f;
    std::int32_t numGameLose = 0;
    std::int32_t gameIndex = 1;
    std::int32_t waveIndex = 0;
    std::optional<Items> unlockEndings = Items{};
    bool soundOn = true;
    bool vibrateOn = true;
    bool musicOn = true;
    float soundVolume = 0.5f;
    // Array elements equal to playerName are that one string object, not copies.
    bool sharedName = false;
};

inline void PrintTo(const UserDataCase& values, std::ostream* out) {
    *out << values.file;
}

struct ConfigCase {
    const char* file;
    std::string notificationTitle;
    std::string notificationDesc;
    bool isInternetConnectionRequired;
};

std::vector<UserDataCase> UserDataCases();
std::vector<ConfigCase> ConfigCases();

engine::NrbfValue MakeUserData(const UserDataCase& values);
engine::NrbfValue MakeConfig(const ConfigCase& values);
engine::NrbfStringArrayPtr MakeStrings(const Items& items);

// `bytes` with its one library name replaced, as a writer given another module would write it.
Bytes WithModule(const Bytes& bytes, std::string_view moduleName);
// Offset of the first occurrence of `pattern`; fails the test when absent.
std::size_t Find(const Bytes& bytes, const Bytes& pattern);
Bytes Concat(const Bytes& bytes, std::string_view text);

// Little-endian builder for hand-made messages.
class MessageBuilder {
public:
    MessageBuilder& Byte(std::uint8_t value);
    MessageBuilder& Int32(std::int32_t value);
    MessageBuilder& String(std::string_view text);
    MessageBuilder& Header(std::int32_t rootId = 1);
    MessageBuilder& Library(std::int32_t id, std::string_view name = "Lib");
    // ClassWithMembersAndTypes "Node" with one member "next" of type Object, library 2.
    MessageBuilder& NodeClass(std::int32_t id);
    MessageBuilder& ClassWithId(std::int32_t id, std::int32_t metadataId);
    MessageBuilder& Reference(std::int32_t id);
    MessageBuilder& End();
    Bytes Take() const { return bytes_; }

private:
    Bytes bytes_;
};

}  // namespace nrbftest
