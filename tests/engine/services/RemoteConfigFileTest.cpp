// The remote-configuration service over a fetch file that is bad data: the fault is reported,
// naming the file, and the fetch still completes.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/services/RemoteConfigService.h"
#include "tests/game/support/GameHarness.h"

using engine::RemoteConfigService;
using engine::RemoteTaskEnd;

namespace {

class RemoteConfigFile : public ::testing::Test {
protected:
    // Runs one fetch from start to end. The callback writes into a local, so the answer has to
    // arrive within the three frames; if it doesn't, the result is empty and compares unequal to
    // any expected end.
    std::optional<RemoteTaskEnd> Fetch() {
        auto& service = RemoteConfigService::Current();
        service.SetSourceFile(path);
        std::optional<RemoteTaskEnd> end;
        service.FetchAsync(0, [&](RemoteTaskEnd e) { end = e; });
        engine.RunFrames(3);
        return end;
    }
    // The order of these members matters: path is made from data, and engine, declared last, is
    // destroyed first, while the folder still exists.
    game_testing::DataFolder data{"remote-config-file"};
    std::string path = data.File("remote-config.json");
    engine::Engine engine;
};

TEST_F(RemoteConfigFile, BadDataIsReportedNamingTheFileAndTheFetchStillCompletesAsFailed) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"an end time that is a number", R"({"fetch": "throttled", "throttledUntil": 5})",
         "field 'throttledUntil': must be a date-and-time text"},
        {"200,000 nested arrays", R"({"fetch": "success", "values": {"k": )" + std::string(200000, '[') +
                                      std::string(200000, ']') + "}}",
         "nested deeper than 64 levels"},
        {"malformed", R"({"fetch": )", "malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the fetch reads it. Opening it also empties the previous case's file.
        std::ofstream(path) << c.text;
        engine::LogCapture log;
        EXPECT_EQ(Fetch(), RemoteTaskEnd::Faulted);
        // The first case says "throttled", yet the reason is Error: one bad field spoils the whole
        // document.
        EXPECT_EQ(RemoteConfigService::Current().Info().lastFetchFailureReason, engine::FetchFailureReason::Error);
        EXPECT_TRUE(log.Contains(path + ": ", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error));
    }
}

TEST_F(RemoteConfigFile, AFifoIsRefusedWithoutWaitingAndAThrottledFetchKeepsItsEndTime) {
    // Opening a FIFO for reading normally blocks until a writer comes. None does here, so a plain
    // open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    engine::LogCapture log;
    EXPECT_EQ(Fetch(), RemoteTaskEnd::Faulted);
    EXPECT_TRUE(log.Contains(path + " is not a regular file", engine::LogLevel::Error));

    // The FIFO has to go first, since opening it for writing would wait for a reader.
    std::filesystem::remove(path);
    std::ofstream(path) << R"({"fetch": "throttled", "throttledUntil": "2027-01-01T00:00:00Z"})";
    EXPECT_EQ(Fetch(), RemoteTaskEnd::Faulted);
    // A throttled fetch ends as Faulted too, so the reason is what tells it from bad data.
    EXPECT_EQ(RemoteConfigService::Current().Info().lastFetchFailureReason, engine::FetchFailureReason::Throttled);
    EXPECT_EQ(RemoteConfigService::Current().Info().throttledEndTime, "2027-01-01T00:00:00Z");
}

}  // namespace
