// The same headless play, run twice, gives the same run: reports, saved files and last frames byte
// for byte, whatever the workers' answers took in real time. The probe here goes to a loopback
// server that takes the connection and never answers, as on a machine without a network.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Through start, intro and panels, closing the "No connection" popup where it comes: at home once
// the probe has failed, and again when the game screen's probe has.
const char* const kPlay = R"([
  {"at": 7.5, "clock": "real", "action": "tap", "target": "UICanvas/Panel/Close"},
  {"at": 8.0, "clock": "real", "action": "tap", "target": "HomeCanvas/Menu/StartButton"},
  {"at": 10.5, "clock": "real", "action": "tap", "target": "UICanvas/Panel/Close"},
  {"at": 11.0, "clock": "real", "action": "tap", "target": "DialogueCanvas/Popup/Box/SkipButton"},
  {"at": 12.0, "clock": "real", "action": "tap", "target": "GameCanvas/Tutorial/Window/OkButton"}
])";

// The event files stamp each line with the wall-clock time it was written: compared without it.
std::string WithoutTimeStamps(const std::string& lines) {
    std::string out;
    std::size_t begin = 0;
    while (begin < lines.size()) {
        std::size_t end = lines.find('\n', begin);
        if (end == std::string::npos) end = lines.size();
        nlohmann::json line = nlohmann::json::parse(lines.substr(begin, end - begin), nullptr, false);
        if (line.is_object()) line.erase("time");
        out += line.dump() + "\n";
        begin = end + 1;
    }
    return out;
}

fs::path TempDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under the folder, by its relative path.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = FileBytes(entry.path());
    return files;
}

// The reminder's time of day, twelve hours from now: two runs never plan it on different days.
std::string ReminderTimeFarFromNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (local.tm_hour + 12) % 24, local.tm_min);
    return text;
}

// Online settings whose probe and studio addresses are routes of the local server.
fs::path WriteOnlineSettings(const fs::path& file, const net_test::LocalHttpServer& server, const std::string& probe) {
    const nlohmann::json config = {{"baseUrl", server.Url("/api")},
                                   {"requestTimeoutMs", 400},
                                   {"maxReplyBytes", 65536},
                                   {"probeTimeoutMs", 400},
                                   {"probeUrls", {{"default", server.Url(probe)}}},
                                   {"reminderTime", ReminderTimeFarFromNow()}};
    std::ofstream(file) << config.dump(2) << "\n";
    return file;
}

struct PlayedRun {
    testing_support::GameOutput game;
    std::string report, shot;
    std::map<std::string, std::string> saved;
};

PlayedRun Play(const fs::path& dir, const fs::path& data, const fs::path& settings, const std::string& script,
         const std::string& seconds) {
    const fs::path report = dir / "report.json", shot = dir / "last.png";
    fs::remove(report);
    fs::remove(shot);
    std::vector<std::string> args{"--headless", "--seconds", seconds, "--seed", "7", "--data-dir", data.string(),
                                  "--report", report.string(), "--screenshot", shot.string()};
    if (!script.empty()) args.insert(args.end(), {"--input", script});
    const std::vector<std::string> env = testing_support::EnvironmentWithoutDisplay(
        {"KESTRELBY_ONLINE_CONFIG=", "KESTRELBY_AD_NETWORKS="},
        {"KESTRELBY_ONLINE_CONFIG=" + settings.string(),
         std::string("KESTRELBY_AD_NETWORKS=") + TEST_FIXTURES + "/services/no-fill.json"});
    PlayedRun run;
    run.game = testing_support::RunGame(args, env);
    run.report = FileBytes(report);
    run.shot = FileBytes(shot);
    run.saved = FolderBytes(data);
    return run;
}

void ExpectSameRun(PlayedRun& a, PlayedRun& b) {
    ASSERT_EQ(a.game.exitCode, 0) << a.game.output;
    ASSERT_EQ(b.game.exitCode, 0) << b.game.output;
    ASSERT_FALSE(a.report.empty());
    ASSERT_FALSE(a.shot.empty());
    EXPECT_EQ(a.report, b.report);
    EXPECT_TRUE(a.shot == b.shot) << "the last frames differ";
    ASSERT_TRUE(a.saved.contains("log.txt"));
    for (PlayedRun* run : {&a, &b})
        for (const char* events : {"analytics.jsonl", "attribution.jsonl"})
            if (run->saved.contains(events)) run->saved[events] = WithoutTimeStamps(run->saved[events]);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a.saved) names.push_back(name);
    std::vector<std::string> otherNames;
    for (const auto& [name, bytes] : b.saved) otherNames.push_back(name);
    ASSERT_EQ(names, otherNames);
    for (const auto& [name, bytes] : a.saved) EXPECT_TRUE(bytes == b.saved.at(name)) << name << " differs";
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A first launch offline (the probe never answered, each time after its full time-out) through
// start, intro and panels; then a second launch on each data folder, online: both reach the
// configuration request and the reminder within their first frames, the same way.
TEST(RepeatableRunTest, TheSamePlayTwiceGivesTheSameReportFilesAndLastFrame) {
    const fs::path dir = TempDir("game-repeatable");
    net_test::LocalHttpServer server;
    server.Hang("/silent");
    server.Answer("/generate_204", 204, "", "text/plain");
    server.Answer("/api/game-ads", 200, R"({"code": 200, "data": {"version_code": 0}})");
    server.Start();
    const fs::path offline = WriteOnlineSettings(dir / "offline.json", server, "/silent");
    const fs::path online = WriteOnlineSettings(dir / "online.json", server, "/generate_204");
    const fs::path script = dir / "play.input.json";
    std::ofstream(script) << kPlay;

    PlayedRun first[2], second[2];
    // One data folder path for both (the log names it), emptied in between.
    const fs::path data = dir / "data";
    for (int i = 0; i < 2; ++i) {
        fs::remove_all(data);
        first[i] = Play(dir, data, offline, script.string(), "16");
        second[i] = Play(dir, data, online, "", "0.1");
    }
    ASSERT_GT(server.Hits(), 0) << "the probes reached the silent address";
    {
        SCOPED_TRACE("first launch, offline");
        const nlohmann::json report = nlohmann::json::parse(first[0].report, nullptr, false);
        ASSERT_TRUE(report.is_object()) << first[0].game.output;
        EXPECT_EQ(report.value("gamePlayState", ""), "InGamePlay") << first[0].game.output;
        EXPECT_EQ(first[0].game.output.find("[error]"), std::string::npos) << first[0].game.output;
        EXPECT_EQ(Count(first[0].game.output, "HTTP POST"), 0u) << first[0].game.output;
        ExpectSameRun(first[0], first[1]);
    }
    {
        SCOPED_TRACE("second launch, online");
        for (const PlayedRun& run : second) {
            EXPECT_EQ(Count(run.game.output, "HTTP POST " + server.Url("/api/game-ads")), 1u) << run.game.output;
            EXPECT_EQ(Count(run.game.output, "HTTP 200 from " + server.Url("/api/game-ads")), 1u) << run.game.output;
        }
        EXPECT_EQ(Count(second[0].game.output, "NotificationManager: Schedule_Daily_Reminder"), 1u)
            << second[0].game.output;
        ExpectSameRun(second[0], second[1]);
    }
    fs::remove_all(dir);
}

// The start's probe is asked for in the first frame and sent between the first two: a run of one
// frame, by either limit, exits without loading the HTTP library (nor waiting for it), a longer one
// loads it. The dynamic loader's own trace says which libraries were opened.
TEST(RepeatableRunTest, ARunThatEndsBeforeItsRequestIsSentNeverLoadsTheHttpLibrary) {
    const fs::path dir = TempDir("game-no-http");
    struct Case {
        const char* limit;
        const char* value;
        bool loads;
    };
    for (const Case c : {Case{"--frames", "1", false}, Case{"--seconds", "0.01", false}, Case{"--frames", "3", true},
                         Case{"--seconds", "3", true}}) {
        SCOPED_TRACE(std::string(c.limit) + " " + c.value);
        fs::remove_all(dir / "data");
        const testing_support::GameOutput run = testing_support::RunGame(
            {"--headless", c.limit, c.value, "--data-dir", (dir / "data").string()},
            testing_support::EnvironmentWithoutDisplay({"LD_DEBUG="}, {"LD_DEBUG=files"}));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NE(run.output.find("file=libSDL2"), std::string::npos) << "no loader trace";
        EXPECT_EQ(run.output.find("file=libcurl") != std::string::npos, c.loads);
    }
    fs::remove_all(dir);
}

}  // namespace
