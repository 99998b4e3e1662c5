/*
 * Checks how the JSON file reader reports files it cannot use and how it treats numbers at the
 * edge of a double. The failure tests put a file, a folder or nothing at a temporary path, read
 * it, and compare the error's file and the start of its message.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"

namespace {

TEST(JsonFileTest, BadFilesFailNamingTheFileAndTheFault) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no such file
        const char* problem;
    };
    const Case cases[] = {
        {"cut-short.json", R"({"a": [1, 2)", "malformed JSON: [json.exception.parse_error.101]"},
        {"overflow.json", R"({"speed": 5e999})", "malformed JSON: [json.exception.out_of_range.406] number overflow"},
        {"negative-overflow.json", R"([-1e400])", "malformed JSON: [json.exception.out_of_range.406]"},
        {"missing.json", nullptr, "cannot open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = testing::TempDir() + "jsonfile-" + c.name;
        // Clears leftovers of an earlier run; the missing-file case depends on it.
        std::remove(path.c_str());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the read.
        if (c.text) std::ofstream(path) << c.text;
        try {
            engine::JsonFile::Read(path);
            ADD_FAILURE() << "read without an error";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.Where().file, path);
            // rfind from position 0 can only match at the start, so this is a starts-with test.
            EXPECT_EQ(e.Problem().rfind(c.problem, 0), 0u) << e.what();
        }
        std::remove(path.c_str());
    }
}

TEST(JsonFileTest, AFolderInPlaceOfTheFileFailsNamingIt) {
    const std::string path = testing::TempDir() + "jsonfile-folder.json";
    std::filesystem::remove_all(path);
    std::filesystem::create_directory(path);
    try {
        engine::JsonFile::Read(path);
        ADD_FAILURE() << "read without an error";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.Where().file, path);
        EXPECT_EQ(e.Problem().rfind("cannot read the file", 0), 0u) << e.what();
    }
    std::filesystem::remove_all(path);
}

TEST(JsonFileTest, LargeButRepresentableNumbersAreRead) {
    auto doc = engine::JsonFile::Parse(R"({"big": 1e308, "tiny": 1e-400})", "ok.json");
    EXPECT_DOUBLE_EQ(doc.at("big").get<double>(), 1e308);
    // Too small a number becomes zero, whereas too large a one, such as 1e400, is an error.
    EXPECT_EQ(doc.at("tiny").get<double>(), 0.0);
}

}  // namespace
