// The shared checks of JSON read from outside the game: nesting depth and whole numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"

using engine::DataError;
using engine::JsonFile;

namespace {

// Alternates arrays and objects so that both count towards the depth: Nested(3) is [{"k": [1]}].
// An empty inner stands for the number 1.
std::string Nested(int depth, const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\": " : "[";
    text += inner.empty() ? "1" : inner;
    // Runs backwards, since the bracket opened last has to close first.
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
}

TEST(OutsideJson, NestingBeyondTheLimitIsRefusedNamingTheFileAndBracketsInTextDoNotCount) {
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    // The two escape cases need opposite results. After an escaped quote the text goes on, so its
    // 1000 braces do not count; after an escaped backslash the next quote ends the text, so the
    // outer array plus Nested(kMaxDepth) is one level too many. Unclosed arrays must give the
    // depth error, not a syntax error.
    const Case cases[] = {
        {"at the limit", Nested(JsonFile::kMaxDepth), false},
        {"one level more", Nested(JsonFile::kMaxDepth + 1), true},
        {"200,000 arrays", std::string(200000, '[') + std::string(200000, ']'), true},
        {"unclosed arrays", std::string(200000, '['), true},
        {"brackets in a text", "[\"" + std::string(1000, '[') + "\"]", false},
        {"an escaped quote before brackets", "[\"\\\"" + std::string(1000, '{') + "\"]", false},
        {"an escaped backslash ends the text", "[\"\\\\\", " + Nested(JsonFile::kMaxDepth) + "]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)JsonFile::ParseOutside(c.text, "settings.json");
            EXPECT_FALSE(c.refused);
        } catch (const DataError& e) {
            EXPECT_TRUE(c.refused) << e.what();
            if (c.refused) {
                // The 64 is spelled out here and implied by the 65 below, so a change to kMaxDepth
                // needs both updated.
                EXPECT_STREQ(e.what(), "settings.json: nested deeper than 64 levels");
            }
        }
    }
    EXPECT_THROW((void)JsonFile::ParseOutsideOrdered(Nested(65), "reply"), DataError);
    // The ordered variant keeps b before a; a plain nlohmann::json object would sort its keys.
    EXPECT_EQ(JsonFile::ParseOutsideOrdered(R"({"b": 1, "a": 2})", "reply").dump(), R"({"b":1,"a":2})");
}

TEST(OutsideJson, WholeNumbersAreRangeCheckedBeforeConversion) {
    struct Case {
        const char* text;
        long long min, max;
        bool accepted;
    };
    // Pairs sit on each side of a bound: 2147483647 passes and 2147483648 does not. 2.0 is refused
    // although its value is whole, because it is parsed as a floating-point number.
    const Case cases[] = {
        {"2147483647", INT_MIN, INT_MAX, true},
        {"2147483648", INT_MIN, INT_MAX, false},
        {"-2147483648", INT_MIN, INT_MAX, true},
        {"-2147483649", INT_MIN, INT_MAX, false},
        {"18446744073709551615", INT_MIN, INT_MAX, false},  // 2^64-1, -1 if read as signed
        {"9223372036854775808", 0, LLONG_MAX, false},
        {"9223372036854775807", 0, LLONG_MAX, true},
        {"1e300", INT_MIN, INT_MAX, false},
        {"2.0", INT_MIN, INT_MAX, false},
        {"-1", 0, 10, false},
        {"0", 1, 10, false},
        {"\"7\"", INT_MIN, INT_MAX, false},
        {"true", INT_MIN, INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = nlohmann::json::parse(c.text);
        try {
            // Converting to long long leaves room for all accepted values, so comparing the digits
            // with the input shows that none was cut off.
            const long long n = JsonFile::Integer<long long>(value, "online.json", "probeTimeoutMs", c.min, c.max);
            EXPECT_TRUE(c.accepted);
            EXPECT_EQ(std::to_string(n), c.text);
        } catch (const DataError& e) {
            EXPECT_FALSE(c.accepted);
            EXPECT_EQ(std::string(e.what()), "online.json: field 'probeTimeoutMs': must be a whole number from " +
                                                 std::to_string(c.min) + " to " + std::to_string(c.max));
        }
    }
    // With no bounds passed, the target type's own range applies: 4294967295 is the largest 32-bit
    // unsigned value, and neither one more nor -1 may wrap around.
    EXPECT_EQ(JsonFile::Integer<std::uint32_t>(nlohmann::json::parse("4294967295"), "f", "desktopId"), 4294967295u);
    EXPECT_THROW(JsonFile::Integer<std::uint32_t>(nlohmann::json::parse("4294967296"), "f", "desktopId"), DataError);
    EXPECT_THROW(JsonFile::Integer<std::uint32_t>(nlohmann::json::parse("-1"), "f", "desktopId"), DataError);
}

}  // namespace
