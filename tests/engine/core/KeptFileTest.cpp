/*
 * Checks how whole files are read and how files are opened for appending, against real files,
 * links, FIFOs and folders made for each case. A read gives the whole content, nothing for an
 * absent file, or a std::runtime_error that names the path and the reason. Appending refuses links
 * and things that are not regular files, and leaves a link's target as it was. The last test
 * repeats this through the JSON lines file and the debug log, where a refusal must not stop the
 * caller.
 */
#include "engine/core/KeptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/services/JsonLinesFile.h"
#include "tests/engine/storage/HostileFiles.h"
#include "tests/engine/storage/StoreTestFolder.h"

using engine::KeptFile;
using store_test::kHostile;
using store_test::Hostile;

namespace {

namespace fs = std::filesystem;
class KeptFileTest : public ::testing::Test, protected store_test::StoreTestFolder {};

TEST_F(KeptFileTest, OnlyARegularFileWithinTheCapIsRead) {
    int n = 0;
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        // Each case gets a numbered path of its own, as the entries made by earlier cases are
        // still in the folder.
        const std::string path = dir + "/kept-" + std::to_string(++n);
        h.make(path);
        try {
            (void)KeptFile::Read(path);
            // Reached when the read returns instead of throwing. ADD_FAILURE records that and lets
            // the remaining cases run.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(h.refusal), std::string::npos) << e.what();
        }
    }
}

TEST_F(KeptFileTest, AbsentFilesAreNothingAndRegularOnesAreReadWholeThroughLinks) {
    EXPECT_EQ(KeptFile::Read(dir + "/missing.json"), std::nullopt);
    fs::create_symlink(dir + "/nowhere", dir + "/dangling");
    // A link whose target is missing counts as an absent file, not as an error.
    EXPECT_EQ(KeptFile::Read(dir + "/dangling"), std::nullopt);
    const std::string big(100000, 'x');
    Put("save.json", big);
    EXPECT_EQ(KeptFile::Read(dir + "/save.json"), big);
    fs::create_symlink(dir + "/save.json", dir + "/link.json");
    EXPECT_EQ(KeptFile::Read(dir + "/link.json"), big);
    // The cap is inclusive: 100000 bytes pass with a cap of 100000 and throw with 99999.
    EXPECT_EQ(KeptFile::Read(dir + "/save.json", big.size()), big);
    EXPECT_THROW((void)KeptFile::Read(dir + "/save.json", big.size() - 1), std::runtime_error);
}

TEST_F(KeptFileTest, AppendingNeverFollowsALinkNorWritesIntoAnythingButARegularFile) {
    Put("target.txt", "untouched");
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* refusal;
    };
    // The FIFO has no reader, so an open that waited for one would hang the test instead of
    // failing it.
    const Case cases[] = {
        {"a link to a file", [&](const std::string& p) { fs::create_symlink(dir + "/target.txt", p); }, "is a symbolic link"},
        {"a dangling link", [&](const std::string& p) { fs::create_symlink(dir + "/created", p); }, "is a symbolic link"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "No such device"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "Is a directory"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/log-" + std::to_string(++n);
        c.make(path);
        try {
            ::close(KeptFile::OpenForAppend(path));
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
    // The exception alone would not prove enough: the open must neither have written to the first
    // link's target nor have created the second one's.
    EXPECT_EQ(Read("target.txt"), "untouched");
    EXPECT_FALSE(Exists("created"));
}

TEST_F(KeptFileTest, TheEventLogAndTheLogFileRefuseALinkAndKeepRunning) {
    Restart();
    Put("target.txt", "untouched");
    fs::create_symlink(dir + "/target.txt", dir + "/analytics.jsonl");
    fs::create_symlink(dir + "/target.txt", dir + "/log.txt");
    engine::LogCapture log;
    engine::JsonLinesFile events("analytics.jsonl");
    EXPECT_FALSE(events.Append({{"event", "start"}}));
    // The path appears twice: once from the message's own prefix, once from the refusal that it
    // passes on.
    EXPECT_TRUE(log.Contains("Cannot append to " + dir + "/analytics.jsonl: " + dir + "/analytics.jsonl is a symbolic link",
                             engine::LogLevel::Error));
    engine::Debug::OpenLogFile(dir + "/log.txt");
    engine::Debug::Log("a line");
    engine::Debug::CloseLogFile();
    EXPECT_EQ(Read("target.txt"), "untouched");

    // The same `events` object is used on, so a refused append must not leave it unusable. The
    // refused line is not made up for later: the file ends up with one start and one end.
    fs::remove(dir + "/analytics.jsonl");
    fs::remove(dir + "/log.txt");
    EXPECT_TRUE(events.Append({{"event", "start"}}));
    EXPECT_TRUE(events.Append({{"event", "end"}}));
    EXPECT_EQ(Read("analytics.jsonl"), "{\"event\":\"start\"}\n{\"event\":\"end\"}\n");
    engine::Debug::OpenLogFile(dir + "/log.txt");
    engine::Debug::LogWarning("a line");
    engine::Debug::CloseLogFile();
    EXPECT_EQ(Read("log.txt"), "[warning] a line\n");
}

}  // namespace
