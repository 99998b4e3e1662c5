#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"
#include "engine/data/QuickJson.h"

namespace {

using Json = nlohmann::json;

// Equal as the general parser sees values: the same kinds all the way down (5, 5u and 5.0 compare
// equal with ==, and dump() does not tell signed from unsigned), floats to the bit.
::testing::AssertionResult SameValue(const Json& a, const Json& b, const std::string& at = "$") {
    if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": " << a.type_name() << " against " << b.type_name();
    if (a.is_object() || a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        for (auto i = a.begin(), k = b.begin(); i != a.end(); ++i, ++k) {
            if (a.is_object() && i.key() != k.key()) return ::testing::AssertionFailure() << at << ": keys " << i.key() << ", " << k.key();
            if (auto r = SameValue(*i, *k, at + "/" + (a.is_object() ? i.key() : "[]")); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        if (std::memcmp(&x, &y, sizeof x) != 0) return ::testing::AssertionFailure() << at << ": " << x << " against " << y;
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
    return ::testing::AssertionSuccess();
}

TEST(QuickJsonTest, GivesTheGeneralParsersValueOrLeavesTheTextToIt) {
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    struct Case {
        std::string text;
        bool quick;  // read by the quick reader (else left to the general parser)
    };
    const Case cases[] = {
        {R"({"a": 1, "b": [true, false, null], "c": {"d": "e"}})", true},
        {" \t\r\n[ ] ", true},
        {"{}", true},
        {R"("just a string")", true},
        {"0", true},
        {"-0", true},
        {"18446744073709551615", true},   // the largest unsigned
        {"18446744073709551616", true},   // one more: a float
        {"-9223372036854775808", true},   // the smallest signed
        {"-9223372036854775809", true},   // one less: a float
        {"[1.5, -2.25e3, 1E5, 1e+2, 3e-2, 0.1, 1.7976931348623157e308]", true},
        {R"({"k": 1, "k": [2]})", true},  // the later of repeated keys
        {R"(["\"\\\/\b\f\n\r\t"])", true},
        {R"({"b": 1, "a": 2, "c": {"z": [], "y": {}}})", true},
        {R"(["\u00e9"])", false},
        {"[\"caf\xc3\xa9\"]", true},
        {"\xef\xbb\xbf{}", false},  // a byte-order mark
        {"[1e999]", false},
        {"[1e-400]", false},
        {"[01]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[+1]", false},
        {"[1,]", false},
        {R"({"a" 1})", false},
        {R"({"a": 1,})", false},
        {"[\"tab\there\"]", false},
        {"[\"\\x\"]", false},
        {"[tru]", false},
        {"nul", false},
        {"[1] 2", false},
        {"", false},
        {"   ", false},
        {"[\"open", false},
        {"{\"a\": 1", false},
        {deep, false},  // deeper than the quick reader goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const std::optional<Json> quick = engine::ParsePlainJson(c.text);
        EXPECT_EQ(quick.has_value(), c.quick);
        Json general = Json::parse(c.text, nullptr, false);
        if (quick) {
            EXPECT_TRUE(SameValue(*quick, general));
        }
    }
}

TEST(QuickJsonTest, TakesWellFormedUtf8AndLeavesTheRestToTheGeneralParser) {
    struct Case {
        const char* bytes;  // inside a string
        bool wellFormed;
    };
    const Case cases[] = {
        {"\xc3\xa9", true},              // U+00E9
        {"\xdf\xbf", true},              // U+07FF
        {"\xe0\xa0\x80", true},          // U+0800
        {"\xe2\x80\xa6", true},          // U+2026
        {"\xed\x9f\xbf", true},          // U+D7FF, below the surrogates
        {"\xee\x80\x80", true},          // U+E000, above them
        {"\xef\xbf\xbf", true},          // U+FFFF
        {"\xf0\x90\x80\x80", true},      // U+10000
        {"\xf4\x8f\xbf\xbf", true},      // U+10FFFF
        {"\xc0\x80", false},             // overlong
        {"\xc1\xbf", false},             // overlong
        {"\xe0\x9f\xbf", false},         // overlong
        {"\xf0\x8f\xbf\xbf", false},     // overlong
        {"\xed\xa0\x80", false},         // a surrogate
        {"\xf4\x90\x80\x80", false},     // above U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xff", false},
        {"\x80", false},                 // a continuation byte alone
        {"\xc3", false},                 // cut short by the closing quote
        {"\xe2\x80", false},
        {"\xc3\x28", false},             // not followed by a continuation byte
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[\"a") + c.bytes + "b\"]";
        SCOPED_TRACE(testing::PrintToString(text));
        const std::optional<Json> quick = engine::ParsePlainJson(text);
        const Json general = Json::parse(text, nullptr, false);
        EXPECT_EQ(!general.is_discarded(), c.wellFormed);
        EXPECT_EQ(quick.has_value(), c.wellFormed);
        if (quick) {
            EXPECT_TRUE(SameValue(*quick, general));
        }
    }
}

TEST(QuickJsonTest, EveryShippedAssetReadsAsTheGeneralParserReadsIt) {
    int files = 0, quick = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ENGINE_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ++files;
        const std::optional<Json> plain = engine::ParsePlainJson(text.str());
        if (!plain) continue;
        ++quick;
        EXPECT_TRUE(SameValue(*plain, Json::parse(text.str())));
    }
    ASSERT_GT(files, 0);
    // Nearly every file is plain ASCII JSON: the quick reader is the one that reads them.
    EXPECT_GT(quick * 10, files * 9);
}

TEST(JsonFileTest, TextTheQuickReaderLeavesIsStillReadOrRefusedByTheGeneralParser) {
    EXPECT_EQ(engine::JsonFile::Parse(R"({"name": "caf\u00e9"})", "ok.json").at("name"), "caf\xc3\xa9");
    try {
        engine::JsonFile::Parse("{\"a\": [1,]}", "bad.json");
        ADD_FAILURE() << "parsed without an error";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.Where().file, "bad.json");
        EXPECT_EQ(e.Problem().rfind("malformed JSON: [json.exception.parse_error.101] parse error at line 1, column 10", 0), 0u)
            << e.what();
    }
}

}  // namespace
