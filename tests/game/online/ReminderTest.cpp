/*
 * Plays game starts by calling NotificationHandler::NotificationInitialize at chosen local times,
 * then compares the reminder plan, the log and the saved files with what such a start should
 * leave. The time of day, 10:30, comes from the online settings that OnlineWorld writes; the texts
 * come from the studio settings file or, without one, from the configuration asset. A test sets
 * the clock with At before each start whose time matters, since the plan is derived from it. The
 * time zone, the launch id and the presenter's counter are shared by the whole process, so the
 * fixture restores the first two and tests read the third as a difference.
 */
#include "game/services/NotificationHandler.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Debug.h"
#include "engine/platform/LocalClock.h"
#include "engine/storage/Preferences.h"
#include "game/flow/SavedRecordFile.h"
#include "game/flow/VantGameConfig.h"
#include "tests/engine/storage/HostileFiles.h"
#include "tests/game/online/OnlineTestSupport.h"

using engine::LocalClock;
using engine::NotificationCenter;
using online_test::OnlineWorld;
using Vantrix::NotificationHandler;

namespace {

class Reminder : public ::testing::Test {
protected:
    void SetUp() override {
        // A zone with summer time, so that the March and October cases cross a clock change.
        zone = std::make_unique<online_test::ScopedEnv>("TZ", "Europe/Berlin");
        // The C library keeps the zone it read last, so it has to be told about the new value
        // before any local time is converted.
        tzset();
        world.Start();
    }
    void TearDown() override {
        // This id is static and would outlive the world, turning a later test's start into one
        // from a notification.
        NotificationCenter::SetLaunchNotificationId(std::nullopt);
        // Puts the old TZ value back first; the tzset after it then makes the C library use that
        // value again.
        zone.reset();
        tzset();
    }
    // The text is local time, so this relies on the zone set in SetUp.
    static void At(const char* local) { LocalClock::SetNow(LocalClock::ParseLocal(local)); }
    std::vector<std::string> PlannedTimes() const {
        std::vector<std::string> out;
        for (const auto& p : NotificationCenter::Current().Planned()) out.push_back(p.notification.fireTime);
        return out;
    }

    std::unique_ptr<online_test::ScopedEnv> zone;
    OnlineWorld world{"online-reminder"};
};

TEST_F(Reminder, EachStartReplacesThePlanWithTheNextHalfPastTen) {
    struct Case {
        const char* now;
        const char* planned;
    };
    // The next 10:30 must lie strictly ahead: one second before it the reminder is for the same
    // day, at 10:30:00 exactly for the next one, here in a new year. The last two cases cross a
    // clock change, where adding 24 hours to the previous 10:30 would give 11:30 in March and
    // 09:30 in October.
    const Case cases[] = {{"2026-12-31T10:29:59", "2026-12-31T10:30:00"},
                          {"2026-12-31T10:30:00", "2027-01-01T10:30:00"},
                          {"2026-12-31T23:59:59", "2027-01-01T10:30:00"},
                          {"2026-03-28T11:00:00", "2026-03-29T10:30:00"},
                          {"2026-10-24T11:00:00", "2026-10-25T10:30:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        At(c.now);
        engine::LogCapture log;
        NotificationHandler::NotificationInitialize();
        EXPECT_EQ(PlannedTimes(), std::vector<std::string>{c.planned});  // one, never more
        EXPECT_TRUE(log.Contains(std::string("Delivery Time: ") + c.planned));
    }
    // The plan left by the last case; its channel, icons and texts do not depend on the time.
    const auto& planned = NotificationCenter::Current().Planned().at(0);
    EXPECT_EQ(planned.channel, "notify_daily_reminder");
    EXPECT_EQ(planned.notification.smallIcon, "notify_icon_small");
    EXPECT_EQ(planned.notification.largeIcon, "notify_icon_large");
    // No settings file: the configuration asset's texts.
    EXPECT_EQ(planned.notification.title, "The sky is still falling");
    const auto& channel = NotificationCenter::Current().Channels().at(0);
    EXPECT_EQ(channel.name, "Daily Reminders");
    EXPECT_EQ(channel.description, "Get daily updates to see anything you missed.");
    EXPECT_EQ(channel.importance, 3);
}

TEST_F(Reminder, ThePreferenceSwitchesItOffOnlyWithFalseInAnyCase) {
    struct Case {
        const char* value;
        bool planned;
    };
    // Just the word "false", in whatever case, switches the reminder off; "no", "0" and an absent
    // key leave it on.
    const Case cases[] = {{"false", false}, {"FALSE", false}, {"False", false},
                          {"no", true},     {"0", true},      {"true", true}, {nullptr, true}};
    At("2026-06-01T08:00:00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        // Empties the plan first, so that a reminder from the case before cannot be mistaken for a
        // new one.
        NotificationCenter::Current().CancelAllScheduled();
        if (c.value)
            engine::Preferences::SetString("notifications", c.value);
        else
            engine::Preferences::DeleteKey("notifications");
        engine::LogCapture log;
        NotificationHandler::NotificationInitialize();
        EXPECT_EQ(NotificationCenter::Current().Planned().size(), c.planned ? 1u : 0u);
        EXPECT_EQ(log.Contains("Notifications Disabled"), !c.planned);
    }
}

TEST_F(Reminder, AStartFromANotificationPlansNoneOnceThenAsUsual) {
    At("2026-06-01T08:00:00");
    NotificationHandler::NotificationInitialize();
    ASSERT_EQ(PlannedTimes(), std::vector<std::string>{"2026-06-01T10:30:00"});
    // The counter runs across tests, so the value from before is kept for the comparison.
    const int before = online_test::NullPresenter::closed;
    // One minute past the planned time, so the next frame finds the reminder due.
    At("2026-06-01T10:31:00");
    world.Engine().RunFrame();  // the reminder is shown
    NotificationCenter::SetLaunchNotificationId(1);  // the reminder just shown
    engine::LogCapture log;
    // This start takes the launch notification as the reason it runs: it records the id as handled
    // and plans nothing.
    NotificationHandler::NotificationInitialize();
    EXPECT_GT(online_test::NullPresenter::closed, before);  // displayed ones are cleared
    EXPECT_TRUE(PlannedTimes().empty());
    EXPECT_TRUE(log.Contains("notification_intent_data.Id: 1"));
    EXPECT_TRUE(log.Contains("notification_intent_data.Channel: notify_daily_reminder"));
    // Must be checked before the next start, which writes this very line into the same capture.
    EXPECT_FALSE(log.Contains("notification_intent_data is null or already handled"));
    EXPECT_EQ(NotificationHandler::Handled_Ids(), std::vector<std::string>{"1"});
    NotificationHandler::NotificationInitialize();  // the same notification again: handled already
    EXPECT_TRUE(log.Contains("notification_intent_data is null or already handled"));
    // It is 10:31 by now, so today's time has passed and the plan is for the following day.
    EXPECT_EQ(PlannedTimes(), std::vector<std::string>{"2026-06-02T10:30:00"});
}

// An absent text and an empty one both give the default. With a settings file present that default
// is "We Miss You!", not the configuration asset's title that the first test sees without a file.
TEST_F(Reminder, TheSettingsTextsReplaceTheDefaultsUnlessEmpty) {
    struct Case {
        std::optional<std::string> title, text;
        const char* expectTitle;
        const char* expectText;
    };
    // Read anew at each start; the texts of one start stay for the next, so the defaults come first.
    const Case cases[] = {{std::nullopt, std::nullopt, "We Miss You!", "Come Back! Come Back! Come Back!"},
                          {"", "", "We Miss You!", "Come Back! Come Back! Come Back!"},
                          {"Back soon?", "The meteor waits.", "Back soon?", "The meteor waits."}};
    At("2026-06-01T08:00:00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectTitle);
        Vantrix::VantGameConfig settings;
        settings.notificationTitle = c.title;
        settings.notificationDesc = c.text;
        // Written before the start, which reads the file anew, so each case meets its own texts.
        saved_record_file::Write(world.Data().File("settings.vantrix"), settings.ToNrbf());
        NotificationHandler::NotificationInitialize();
        const auto& planned = NotificationCenter::Current().Planned().at(0);
        EXPECT_EQ(planned.notification.title, c.expectTitle);
        EXPECT_EQ(planned.notification.text, c.expectText);
    }
}

TEST_F(Reminder, APlanWrittenWithoutANotificationServiceStaysInTheDataFolder) {
    At("2026-06-01T08:00:00");
    NotificationHandler::NotificationInitialize();
    // No frame has run since the start, so the plan must have been saved by the start itself. A
    // missing or broken file makes the parse throw and the test fail.
    std::ifstream in(world.Data().File("notifications.json"));
    const auto plan = nlohmann::json::parse(in);
    ASSERT_EQ(plan["planned"].size(), 1u);
    EXPECT_EQ(plan["planned"][0]["fireTime"], "2026-06-01T10:30:00");
    EXPECT_EQ(plan["planned"][0]["title"], "The sky is still falling");
}

// A settings file found unreadable (here a number out of range, a document nested too deep) leaves
// the reminder planned at an earlier start as it is.
TEST_F(Reminder, UnreadableOnlineSettingsLeaveThePlannedReminder) {
    At("2026-06-01T08:00:00");
    NotificationHandler::NotificationInitialize();
    ASSERT_EQ(PlannedTimes(), std::vector<std::string>{"2026-06-01T10:30:00"});
    const std::string file = world.Data().File("online.json");
    nlohmann::json good;
    // The settings as Start wrote them. Each case spoils one field of a copy, so the logged error
    // can come from that field alone.
    std::ifstream(file) >> good;
    struct Case {
        const char* field;
        const char* value;
        const char* logged;
    };
    // The values are JSON text and all of them parse, so the refusal has to come from the checks
    // on the settings: 3000000000 is above the limit of 2147483647, 1e300 is far outside it, and
    // the brackets go deeper than 64 levels.
    const Case cases[] = {
        {"probeTimeoutMs", "3000000000", "field 'probeTimeoutMs': must be a whole number from 1 to 2147483647"},
        {"requestTimeoutMs", "1e300", "field 'requestTimeoutMs'"},
        {"baseUrl", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
         "nested deeper than 64 levels"},
    };
    // Moved on by a day so that a new plan would show: it would read 2026-06-02T10:30:00, whereas
    // the kept one still says 2026-06-01.
    At("2026-06-02T08:00:00");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        nlohmann::json bad = good;
        bad[c.field] = nlohmann::json::parse(c.value);
        std::ofstream(file) << bad.dump();
        engine::LogCapture log;
        NotificationHandler::NotificationInitialize();
        // The path appears twice, once from the report and once as the start of the reason it
        // passes on.
        EXPECT_TRUE(log.Contains("The online settings " + file + " cannot be used: " + file + ": ", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error));
        EXPECT_EQ(PlannedTimes(), std::vector<std::string>{"2026-06-01T10:30:00"});  // not cancelled
    }
}

// Whatever is under the settings file's name, the start reports it and plans the reminder.
TEST_F(Reminder, ASettingsFileThatCannotBeExaminedOrReadStillPlansTheReminder) {
    const std::string path = world.Data().File("settings.vantrix");
    for (const store_test::Hostile& h : store_test::kHostile) {
        SCOPED_TRACE(h.name);
        // The entry left by the previous case may be of another kind, even a folder, so whatever
        // is there is removed before the next one is made.
        std::filesystem::remove_all(path);
        h.make(path);
        At("2026-06-01T08:00:00");
        engine::LogCapture log;
        NotificationHandler::NotificationInitialize();
        // Ends at "cannot be" so that it fits both a file that cannot be examined and one that
        // cannot be read; the next check tells the cases apart by their reason.
        EXPECT_TRUE(log.Contains("The settings file " + path + " cannot be", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains(h.refusal, engine::LogLevel::Error));
        // Unlike broken online settings, which leave the old plan alone, a broken settings file
        // does not stop the start from planning.
        EXPECT_EQ(PlannedTimes(), std::vector<std::string>{"2026-06-01T10:30:00"});
    }
}

}  // namespace
