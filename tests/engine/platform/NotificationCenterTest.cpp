/*
 * Runs the notification center inside a whole engine over a temporary data folder and checks the
 * plan file, what was shown and what was logged. Starting the engine reads notifications.json,
 * scheduling and cancelling write it back, and running frames hands due entries to the presenter
 * by LocalClock's time. Most tests swap in a presenter that records into the fixture's vectors.
 * Order matters: a prepared file and a log capture must exist before the engine starts, and the
 * clock must be set before the frames that should notice it.
 */
#include "engine/platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/render/PngFile.h"
#include "tests/engine/storage/HostileFiles.h"
#include "tests/game/support/GameHarness.h"

using engine::LocalClock;
using engine::NotificationCenter;

namespace {

struct Shown {
    std::string title, text, icon, image;
};

// It stores references to vectors it does not own, so a test can still read them after the engine
// and this presenter are gone.
class RecordingPresenter final : public engine::NotificationPresenter {
public:
    RecordingPresenter(std::vector<Shown>& shown, std::vector<std::uint32_t>& closed) : shown_(shown), closed_(closed) {}
    std::optional<std::uint32_t> Show(const std::string&, const std::string& title, const std::string& text,
                                      const std::string& icon, const std::string& image) override {
        shown_.push_back({title, text, icon, image});
        // The size is taken after the push, so the first notification gets 101. Starting above 100
        // keeps these ids distinct from the center's own, which count from 1.
        return static_cast<std::uint32_t>(100 + shown_.size());
    }
    void Close(std::uint32_t id) override { closed_.push_back(id); }

private:
    std::vector<Shown>& shown_;
    std::vector<std::uint32_t>& closed_;
};

// The launch id is static and would leak from one test into the next, so it is cleared on both
// sides of each test.
class Notifications : public ::testing::Test {
protected:
    void SetUp() override { NotificationCenter::SetLaunchNotificationId(std::nullopt); }
    void TearDown() override { NotificationCenter::SetLaunchNotificationId(std::nullopt); }

    // The engine is built first and its presenter replaced afterwards. Calling this again in one
    // test acts as the next process: the data folder is the same, so the new engine reads what the
    // last one wrote, while shown and closed keep their earlier entries.
    std::unique_ptr<engine::Engine> Start() {
        engine::EngineConfig config;
        config.dataDir = data.Path().string();
        auto e = std::make_unique<engine::Engine>(std::move(config));
        NotificationCenter::Current().SetPresenter(std::make_unique<RecordingPresenter>(shown, closed));
        return e;
    }
    static engine::Notification Reminder(const std::string& at) { return {"Title", "Text", "small", "large", at}; }
    // Reads the disk rather than the center's memory, so it proves that a change was saved. A
    // missing or broken file makes parse throw, which fails the test.
    nlohmann::json PlanFile() const {
        std::ifstream in(data.File("notifications.json"));
        return nlohmann::json::parse(in);
    }

    // Fixture members outlive the engine held by a test body, so the folder and both vectors are
    // still there while the engine shuts down.
    game_testing::DataFolder data{"notification-center"};
    std::vector<Shown> shown;
    std::vector<std::uint32_t> closed;
};

TEST_F(Notifications, APlanIsWrittenAndReadByTheNextProcess) {
    {
        // The inner block destroys this engine before the file is examined and a second engine
        // starts on it.
        auto e = Start();
        auto& center = NotificationCenter::Current();
        center.RegisterChannel({"daily", "Daily", "Every day", 3});
        EXPECT_EQ(center.Schedule("daily", Reminder("2026-12-31T10:30:00")), 1);
    }
    const auto file = PlanFile();
    ASSERT_EQ(file["planned"].size(), 1u);
    EXPECT_EQ(file["planned"][0]["fireTime"], "2026-12-31T10:30:00");
    EXPECT_EQ(file["planned"][0]["title"], "Title");
    EXPECT_EQ(file["channels"][0]["id"], "daily");
    auto e = Start();
    auto& center = NotificationCenter::Current();
    ASSERT_EQ(center.Planned().size(), 1u);
    EXPECT_EQ(center.Planned()[0].notification.text, "Text");
    EXPECT_EQ(center.Schedule("daily", Reminder("2027-01-01T10:30:00")), 2);  // ids keep counting
}

TEST_F(Notifications, ADueNotificationIsShownOnceWhenItsTimeComes) {
    auto e = Start();
    auto& center = NotificationCenter::Current();
    // One second before the fire time, three frames must show nothing. Both times are parsed in
    // the process's own zone, so the result does not depend on which zone that is.
    LocalClock::SetNow(LocalClock::ParseLocal("2026-12-31T10:29:59"));
    center.Schedule("daily", Reminder(LocalClock::FormatLocal(*LocalClock::ParseLocal("2026-12-31T10:30:00"))));
    e->RunFrames(3);
    EXPECT_TRUE(shown.empty());
    LocalClock::SetNow(LocalClock::ParseLocal("2026-12-31T10:30:00"));
    e->RunFrames(3);
    // Three frames ran at the due time but one entry was recorded, because showing a notification
    // takes it out of the plan.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Title");
    EXPECT_EQ(shown[0].icon, "small");  // no such picture: passed on as a theme icon's name
    EXPECT_EQ(shown[0].image, "large");
    EXPECT_TRUE(center.Planned().empty());
    EXPECT_TRUE(PlanFile()["planned"].empty());
    center.CancelAllDisplayed();
    // The center closes by the id the presenter returned, 101, and not by its own id 1.
    EXPECT_EQ(closed, std::vector<std::uint32_t>{101});
    center.CancelAllDisplayed();
    EXPECT_EQ(closed.size(), 1u);  // closed once
}

TEST_F(Notifications, CancellingTheScheduledOnesEmptiesThePlan) {
    auto e = Start();
    auto& center = NotificationCenter::Current();
    center.Schedule("daily", Reminder("2026-12-31T10:30:00"));
    center.Schedule("daily", Reminder("2027-01-01T10:30:00"));
    // A fire time that cannot be parsed gives -1 and leaves the two planned entries as they were.
    EXPECT_EQ(center.Schedule("daily", Reminder("half past ten")), -1);
    EXPECT_EQ(center.Planned().size(), 2u);
    center.CancelAllScheduled();
    EXPECT_TRUE(center.Planned().empty());
    EXPECT_TRUE(PlanFile()["planned"].empty());
}

TEST_F(Notifications, AStartFromAShownNotificationKnowsItsChannelAndContent) {
    {
        auto e = Start();
        LocalClock::SetNow(LocalClock::ParseLocal("2026-12-31T11:00:00"));
        // The fire time is already half an hour past when this is scheduled. A single frame still
        // shows it, so being overdue does not lose a notification.
        NotificationCenter::Current().Schedule("daily", Reminder("2026-12-31T10:30:00"));
        e->RunFrame();
        ASSERT_EQ(shown.size(), 1u);
    }
    // 1 is the id the first Schedule call handed out. The new engine no longer has the entry in
    // its plan, so channel and content have to come from the record of shown notifications in the
    // file.
    NotificationCenter::SetLaunchNotificationId(1);
    auto e = Start();
    auto intent = NotificationCenter::Current().LaunchNotification();
    ASSERT_TRUE(intent.has_value());
    EXPECT_EQ(intent->id, 1);
    EXPECT_EQ(intent->channel, "daily");
    EXPECT_EQ(intent->notification.title, "Title");
    EXPECT_NE(intent->NotificationText().find("\"text\": \"Text\""), std::string::npos);

    NotificationCenter::SetLaunchNotificationId(77);  // unknown: the id alone
    // The launch id was changed while the engine was running, so this call must use the new value
    // and not the earlier answer.
    intent = NotificationCenter::Current().LaunchNotification();
    ASSERT_TRUE(intent.has_value());
    EXPECT_EQ(intent->id, 77);
    EXPECT_TRUE(intent->channel.empty());
}

TEST_F(Notifications, AnUnreadablePlanIsKeptAsideAndTheCenterStartsEmpty) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the engine reads it.
    std::ofstream(data.File("notifications.json")) << "{\"planned\": [";
    // The file is read while the engine starts, so the capture has to be in place before Start to
    // see the warning.
    engine::LogCapture log;
    auto e = Start();
    EXPECT_TRUE(NotificationCenter::Current().Planned().empty());
    EXPECT_TRUE(std::filesystem::exists(data.File("notifications.json.unreadable-1")));
    EXPECT_TRUE(log.Contains("cannot be read", engine::LogLevel::Warning));
}

// Numbers of the file are range-checked before they are converted: out of range, the file is bad
// data, named with its field, and kept aside.
TEST_F(Notifications, NumbersOutOfRangeInThePlanAreBadDataNamingTheField) {
    // The numbers are spliced in as raw text, so a case can hold values that no integer type could
    // carry, such as 1e300. The rest of the plan stays valid, which leaves one bad field per case.
    auto plan = [](const std::string& nextId, const std::string& id, const std::string& importance,
                   const std::string& desktopId) {
        return R"({"nextId": )" + nextId + R"(, "channels": [{"id": "daily", "name": "D", "description": "d", "importance": )" +
               importance + R"(}], "planned": [{"id": )" + id +
               R"(, "channel": "daily", "title": "T", "text": "t", "fireTime": "2027-01-01T10:30:00"}], "shown": [{"id": 1, "channel": "daily", "title": "T", "text": "t", "fireTime": "2026-01-01T10:30:00", "desktopId": )" +
               desktopId + "}]}";
    };
    struct Case {
        std::string text;
        const char* field;
    };
    // The limits are tried one step outside: 2147483648 is one more than a signed 32-bit integer
    // holds, and 4294967296 one more than an unsigned one, where a plain conversion would wrap to
    // 0. The largest unsigned 64-bit value would turn into -1 if it were read as signed. 0 is
    // refused for nextId because ids begin at 1.
    const Case cases[] = {
        {plan("1e300", "1", "3", "7"), "nextId"},
        {plan("0", "1", "3", "7"), "nextId"},
        {plan("2147483648", "1", "3", "7"), "nextId"},
        {plan("5", "1e300", "3", "7"), "id"},
        {plan("5", "18446744073709551615", "3", "7"), "id"},
        {plan("5", "1", "1e300", "7"), "importance"},
        {plan("5", "1", "2.5", "7"), "importance"},
        {plan("5", "1", "3", "1e300"), "desktopId"},
        {plan("5", "1", "3", "-1"), "desktopId"},
        {plan("5", "1", "3", "4294967296"), "desktopId"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(data.File("notifications.json")) << c.text;
        engine::LogCapture log;
        auto e = Start();
        EXPECT_TRUE(NotificationCenter::Current().Planned().empty());
        EXPECT_TRUE(log.Contains(data.File("notifications.json") + ": field '" + c.field + "': must be a whole number",
                                 engine::LogLevel::Warning));
        // The folder is not emptied between cases, so the kept files pile up from unreadable-1 to
        // unreadable-10. This also shows that a later bad file does not overwrite an earlier one.
        EXPECT_TRUE(std::filesystem::exists(data.File("notifications.json.unreadable-" + std::to_string(++n))));
    }
    // The same plan in range is read whole.
    std::ofstream(data.File("notifications.json")) << plan("5", "4", "3", "4294967295");
    auto e = Start();
    EXPECT_EQ(NotificationCenter::Current().Planned().size(), 1u);
    // The next id comes from the file's nextId, 5. The accepted desktopId, 4294967295, is the
    // largest unsigned 32-bit value.
    EXPECT_EQ(NotificationCenter::Current().Schedule("daily", Reminder("2027-01-02T10:30:00")), 5);
}

// The largest id is handed out once; the next one starts again from 1 instead of overflowing.
TEST_F(Notifications, IdsGoOnFromOneAfterTheLargest) {
    std::ofstream(data.File("notifications.json"))
        << R"({"nextId": 2147483647, "channels": [], "planned": [], "shown": []})";
    auto e = Start();
    auto& center = NotificationCenter::Current();
    EXPECT_EQ(center.Schedule("daily", Reminder("2027-01-01T10:30:00")), 2147483647);
    EXPECT_EQ(center.Schedule("daily", Reminder("2027-01-02T10:30:00")), 1);
    // The restart is saved too: after handing out 1 the file holds 2, so a new process would carry
    // on from there.
    EXPECT_EQ(PlanFile()["nextId"], 2);
}

// Unlike an out-of-range number, an unreadable time costs just its own entry: notification 1 is
// dropped, while 2 stays planned and the file is not set aside. Schedule applies the same limit
// and answers -1.
TEST_F(Notifications, ATimeTheClockCannotHoldIsDroppedWithAWarningNamingTheFile) {
    std::ofstream(data.File("notifications.json")) << R"({"nextId": 3, "channels": [], "planned": [
        {"id": 1, "channel": "daily", "title": "T", "text": "t", "fireTime": "2300-01-01T10:30:00"},
        {"id": 2, "channel": "daily", "title": "T", "text": "t", "fireTime": "2027-01-01T10:30:00"}], "shown": []})";
    engine::LogCapture log;
    auto e = Start();
    auto& center = NotificationCenter::Current();
    ASSERT_EQ(center.Planned().size(), 1u);
    EXPECT_EQ(center.Planned()[0].id, 2);
    EXPECT_TRUE(log.Contains(data.File("notifications.json") + ": notification 1 has no readable time; dropped",
                             engine::LogLevel::Warning));
    EXPECT_EQ(center.Schedule("daily", Reminder("2300-01-01T10:30:00")), -1);
}

TEST_F(Notifications, ASpecialOrDeepFileIsReportedAsUnopenableOrBadDataAndTheCenterStartsEmpty) {
    const std::string path = data.File("notifications.json");
    for (const store_test::Hostile& h : store_test::kHostile) {
        SCOPED_TRACE(h.name);
        // Clearing the folder gives each case a fresh start, so the file set aside is expected
        // under the suffix 1 every time.
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        h.make(path);
        engine::LogCapture log;
        auto e = Start();
        EXPECT_TRUE(NotificationCenter::Current().Planned().empty());
        EXPECT_TRUE(log.Contains(path + " cannot be read (", engine::LogLevel::Warning));
        EXPECT_TRUE(log.Contains(h.refusal, engine::LogLevel::Warning));
        // The JSON library's own exception text must not reach the log.
        EXPECT_FALSE(log.Contains("parse_error"));
        // symlink_status looks at the entry itself without following it, so a link counts as kept
        // even when its target does not exist.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".unreadable-1")));
        // Registering a channel saves the plan. The path must then hold a regular file, which
        // shows that the odd entry was replaced and not written through.
        NotificationCenter::Current().RegisterChannel({"daily", "Daily", "Every day", 3});
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }
    // 200000 open brackets are far past the limit of 64, so the reader has to refuse by depth and
    // not recurse until the stack runs out.
    std::ofstream(path) << std::string(200000, '[');
    engine::LogCapture log;
    auto e = Start();
    EXPECT_TRUE(log.Contains(path + ": nested deeper than 64 levels", engine::LogLevel::Warning));
}

TEST_F(Notifications, WithoutANotificationServiceThePlanStaysAndTheGameGoesOn) {
    const char* oldBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before setenv, which may invalidate the pointer from getenv. oldBus itself is used
    // later just to tell whether the variable was set.
    const std::string savedBus = oldBus ? oldBus : "";
    // The address names a socket inside the test's own folder that nobody listens on, so
    // connecting fails and nothing appears on a real desktop.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + data.File("no-bus")).c_str(), 1);
    {
        engine::EngineConfig config;
        config.dataDir = data.Path().string();
        // Start is not used here because it would replace the presenter under test.
        engine::Engine e(std::move(config));  // the desktop presenter
        engine::LogCapture log;
        auto& center = NotificationCenter::Current();
        LocalClock::SetNow(LocalClock::ParseLocal("2026-12-31T10:00:00"));
        center.Schedule("daily", Reminder("2026-12-31T10:30:00"));
        EXPECT_EQ(PlanFile()["planned"].size(), 1u);
        LocalClock::SetNow(LocalClock::ParseLocal("2026-12-31T10:31:00"));
        e.RunFrames(2);
        // Nothing was displayed, so this checks that closing copes with an empty list and an
        // unreachable service.
        center.CancelAllDisplayed();
        EXPECT_TRUE(log.Contains("was due but not shown", engine::LogLevel::Warning));
        EXPECT_EQ(e.TimeData().frameCount, 2);
    }
    if (oldBus)
        setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Icons that name a picture of the application's own are painted once into the data folder and
// handed over as file URIs; anything else is passed on untouched.
TEST_F(Notifications, IconsNamingAnAuthoredPictureBecomeFilesInTheDataFolder) {
    auto e = Start();
    auto& center = NotificationCenter::Current();
    LocalClock::SetNow(LocalClock::ParseLocal("2026-12-31T10:30:00"));
    // Both entries are due at the moment they are scheduled, and they are shown in the order of
    // these calls.
    center.Schedule("daily", {"Title", "Text", "notify_icon_small", "notify_icon_large", "2026-12-31T10:30:00"});
    center.Schedule("daily", {"Title", "Text", "../notifications/notify_icon_small", "", "2026-12-31T10:30:00"});
    e->RunFrames(2);
    ASSERT_EQ(shown.size(), 2u);
    // The expected side depends on the role: 64 pixels for the icon and 256 for the large image.
    const std::pair<std::string, int> pictures[] = {{shown[0].icon, 64}, {shown[0].image, 256}};
    for (const auto& [uri, side] : pictures) {
        SCOPED_TRACE(uri);
        // rfind limited to position 0 is a prefix test. Dropping these seven characters leaves the
        // absolute path.
        ASSERT_EQ(uri.rfind("file://", 0), 0u);
        const std::string path = uri.substr(7);
        EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::absolute(data.File("notification-icons")));
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        std::string error;
        ASSERT_TRUE(engine::PngFile::Read(path, width, height, rgba, error)) << error;
        EXPECT_EQ(width, side);
        EXPECT_EQ(height, side);
        int opaque = 0;
        // Pixels are four bytes with alpha last, so the loop starts at 3 and steps by 4. An eighth
        // of the picture must be fully opaque: more than 512 pixels at side 64 and 8192 at side
        // 256.
        for (size_t i = 3; i < rgba.size(); i += 4) opaque += rgba[i] == 255;
        EXPECT_GT(opaque, side * side / 8) << "the picture was painted";
    }
    EXPECT_EQ(shown[1].icon, "../notifications/notify_icon_small");  // a path picks no file
    EXPECT_EQ(shown[1].image, "");
}

}  // namespace
