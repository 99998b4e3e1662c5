/*
 * Checks that one holder at a time owns a data folder, and that writes within a folder stay whole.
 * Acquire has three outcomes: true for the holder, false when someone else holds the folder, and
 * an exception when the lock file can't be used. The last test starts the real game as a separate
 * process to see the same rule from outside.
 */
#include "engine/storage/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/StoreTestFolder.h"
#include "tests/support/GameProcess.h"

using engine::DataFolderLock;

namespace {

class DataFolderLockTest : public ::testing::Test, protected store_test::StoreTestFolder {};

TEST_F(DataFolderLockTest, OneHolderAtATimeUntilItEnds) {
    // Held through a pointer so that reset can end the holder in the middle of the test, which is
    // what frees the folder.
    auto first = std::make_unique<DataFolderLock>();
    ASSERT_TRUE(first->Acquire(dir));
    EXPECT_TRUE(first->Acquire(dir));  // again by the holder: still held
    DataFolderLock second;
    // Refused although both objects live in one process: the lock belongs to the object, not to
    // the process.
    EXPECT_FALSE(second.Acquire(dir));
    EXPECT_FALSE(second.Held());
    first.reset();
    EXPECT_TRUE(second.Acquire(dir));
    EXPECT_TRUE(Exists(DataFolderLock::kFileName));
}

TEST_F(DataFolderLockTest, ALockFileThatCannotBeOpenedIsAnErrorNamingIt) {
    // The device behind the link can be opened without trouble, so it is the link or the kind of
    // file that must be refused. Returning false would be wrong too, as it means that another
    // holder exists.
    std::filesystem::create_symlink("/dev/null", dir + "/lock");
    DataFolderLock lock;
    try {
        (void)lock.Acquire(dir);
        ADD_FAILURE() << "locked through a link";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(dir + "/lock"), std::string::npos) << e.what();
    }
}

// Every write has its own temporary file, so writers in parallel never take one another's.
TEST_F(DataFolderLockTest, WritersInParallelEachReplaceTheFileWhole) {
    const std::string path = dir + "/save.json";
    std::vector<std::thread> writers;
    // One slot for each thread, sized before the first one starts, so the counts need no lock.
    // They are read after the joins.
    std::vector<int> failures(4, 0);
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 200; ++i) try {
                    engine::AtomicFile::Write(path, std::string(1000, static_cast<char>('a' + w)));
                } catch (const std::exception&) {
                    ++failures[w];
                }
        });
    for (auto& t : writers) t.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
    const std::string last = Read("save.json");
    // Any of the four writers may come last. Whichever it is, the file must hold 1000 copies of a
    // single letter; a mixture or a short file fails.
    EXPECT_EQ(last, std::string(1000, last.at(0)));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"save.json"});  // no temporary file stays
}

// The game started on a folder that another process holds says so and leaves the saves alone.
TEST_F(DataFolderLockTest, ASecondCopyOfTheGameOnTheFolderSaysSoAndExitsWithoutWriting) {
    const std::string saved = R"({"UnlockedEndings": {"strings": ["NormalEnd"]}})";
    Put("save.json", saved);
    const auto env = testing_support::EnvironmentWithoutDisplay();
    const std::vector<std::string> args{"--headless", "--frames", "30", "--data-dir", dir};
    {
        // The block ends this lock before the second run, which needs the folder free.
        DataFolderLock first;  // held by this process, as a first copy of the game would
        ASSERT_TRUE(first.Acquire(dir));
        const auto refused = testing_support::RunGame(args, env);
        EXPECT_EQ(refused.exitCode, 3) << refused.output;
        EXPECT_NE(refused.output.find("another copy of the game is using the data folder " + dir), std::string::npos)
            << refused.output;
        EXPECT_EQ(Read("save.json"), saved);
        EXPECT_FALSE(Exists("log.txt"));
    }
    const auto alone = testing_support::RunGame(args, env);
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
    EXPECT_TRUE(Exists("log.txt"));
    // Compares one value and not the whole text, because a game that is allowed to run may rewrite
    // the file.
    EXPECT_EQ(ReadJson("save.json").at("UnlockedEndings"), nlohmann::json::parse(R"({"strings": ["NormalEnd"]})"));
}

}  // namespace
