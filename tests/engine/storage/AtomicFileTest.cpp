/*
 * Checks that a file is replaced as a whole or not at all. Each test works in its own temporary
 * folder and looks at the plain bytes there, without going through AtomicFile to read them.
 * Failure is brought about by a file size limit, a missing folder and a process killed while
 * writing. Counting the folder's entries shows whether a temporary file was left behind.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/storage/AtomicFile.h"

using engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest() {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X's.
        char pattern[] = "/tmp/atomic-file-XXXXXX";
        dir = mkdtemp(pattern);
        path = dir + "/save.json";
    }
    ~AtomicFileTest() override { fs::remove_all(dir); }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Put(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // Counts every entry, so 1 means that the saved file is alone in the folder.
    size_t FileCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }
    std::string dir, path;
};

TEST_F(AtomicFileTest, WriteCreatesThenReplacesLeavingNoTemporaryFile) {
    AtomicFile::Write(path, "first");
    EXPECT_EQ(Read(path), "first");
    AtomicFile::Write(path, "second, longer");
    AtomicFile::Write(path, "3");
    EXPECT_EQ(Read(path), "3");
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old(4096, 'o');
    AtomicFile::Write(path, old);
    // Writes beyond 1 KiB fail with EFBIG, as on a full disk.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error instead.
    auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Just the soft limit is lowered. The hard limit stays as it was, so the old value can be put
    // back without special rights.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(AtomicFile::Write(path, std::string(8192, 'n')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileTest, AWriteIntoAMissingFolderFails) {
    EXPECT_THROW(AtomicFile::Write(dir + "/no/such/folder/file.json", "x"), std::system_error);
}

TEST_F(AtomicFileTest, KeepAsideNeverReplacesAnExistingFile) {
    Put(path, "broken one");
    Put(path + ".unreadable-1", "kept before");
    std::string aside = AtomicFile::KeepAside(path);
    // Number 1 is taken, so the next free number is used and returned as the new path.
    EXPECT_EQ(aside, path + ".unreadable-2");
    EXPECT_EQ(Read(aside), "broken one");
    EXPECT_EQ(Read(path + ".unreadable-1"), "kept before");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THROW(AtomicFile::KeepAside(path), std::system_error);  // nothing left to move
}

TEST_F(AtomicFileTest, AKillAtAnyPointLeavesOneCompleteVersion) {
    // A child rewrites the file as fast as it can; it is killed at some moment of each round.
    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            for (long i = 0;; ++i) {
                std::string body = "version " + std::to_string(i) + " " + std::string(20000 + (i % 7) * 1000, 'x') + " end";
                AtomicFile::Write(path, body);
                // Tells the parent that some versions are complete, so that it never finds the
                // file absent. Round 4 signals after version 6; the varying number moves the kill
                // to other points of the loop.
                if (i == 2 + round % 5) (void)!write(ready[1], "r", 1);
            }
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // below return 0 instead of blocking.
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read or the next
        // round begins.
        waitpid(child, nullptr, 0);
        std::string text = Read(path);
        ASSERT_EQ(text.rfind("version ", 0), 0u) << "round " << round;
        // The check of the beginning comes first: it stops the test on an empty text, for which
        // size() - 4 would wrap round. A cut-off version would lack the closing " end".
        ASSERT_EQ(text.substr(text.size() - 4), " end") << "round " << round;
    }
    // A write after a crash goes through, whatever was left half-done.
    AtomicFile::Write(path, "after");
    EXPECT_EQ(Read(path), "after");
}

}  // namespace
