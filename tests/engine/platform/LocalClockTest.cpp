/*
 * Checks how LocalClock turns wall-clock text into time points and back in a zone with summer
 * time, and how its current time can be overridden. The zone tests share a fixture that changes
 * the process-wide TZ variable, so Use has to run before any conversion and TearDown undoes it.
 * The last test needs no zone: it sets Now and then clears the setting again.
 */
#include "engine/platform/LocalClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using engine::LocalClock;

namespace {

// Runs a test in a named time zone and restores the process's zone afterwards.
class InZone : public ::testing::Test {
protected:
    // Call it once per test, because a second call would save the test's own zone as the old one.
    // The old value is copied into a string since setenv may invalidate the pointer from getenv,
    // and tzset makes the C library read TZ again.
    void Use(const char* zone) {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        if (old) oldZone_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    void TearDown() override {
        if (hadZone_)
            setenv("TZ", oldZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadZone_ = false;
    std::string oldZone_;
};

// A failed parse records a test failure but returns the epoch, so the remaining cases still run.
LocalClock::TimePoint At(const std::string& local) {
    auto t = LocalClock::ParseLocal(local);
    EXPECT_TRUE(t.has_value()) << local;
    return t.value_or(LocalClock::TimePoint{});
}

TEST_F(InZone, TheNextHalfPastTenOnTheLocalCalendar) {
    Use("Europe/Berlin");
    struct Case {
        const char* now;
        const char* next;
        double hoursLater;  // real hours between the two
    };
    const Case cases[] = {
        {"2026-06-10T10:29:59", "2026-06-10T10:30:00", 1.0 / 3600},
        {"2026-06-10T10:30:00", "2026-06-11T10:30:00", 24},
        {"2026-06-10T10:30:01", "2026-06-11T10:30:00", 24 - 1.0 / 3600},
        {"2026-06-10T00:00:00", "2026-06-10T10:30:00", 10.5},
        {"2026-06-10T23:59:59", "2026-06-11T10:30:00", 10.5 + 1.0 / 3600},
        {"2026-12-31T11:00:00", "2027-01-01T10:30:00", 23.5},
        // Summer time begins on 29 March 2026 at 02:00: the wall clock skips an hour.
        {"2026-03-28T12:00:00", "2026-03-29T10:30:00", 21.5},
        // and ends on 25 October 2026 at 03:00: the wall clock repeats an hour.
        {"2026-10-24T12:00:00", "2026-10-25T10:30:00", 23.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        const auto next = LocalClock::NextLocalTime(At(c.now), 10, 30);
        EXPECT_EQ(LocalClock::FormatLocal(next), c.next);
        using Hours = std::chrono::duration<double, std::ratio<3600>>;
        // From noon on 28 March to 10:30 the next day the clock face shows 22.5 hours, but one
        // hour is skipped, so 21.5 really pass. In October the repeated hour makes it 23.5.
        EXPECT_NEAR(Hours(next - At(c.now)).count(), c.hoursLater, 1e-6);
    }
}

TEST_F(InZone, LocalTextRoundTripsAndRejectsOtherForms) {
    Use("Europe/Berlin");
    for (const char* text : {"2026-12-31T10:30:00", "2026-03-29T03:00:00", "2024-02-29T00:00:00", "2261-12-31T23:59:59"})
        EXPECT_EQ(LocalClock::FormatLocal(At(text)), text);
    for (const char* bad : {"", "2026-12-31 10:30:00", "2026-12-31T10:30:00Z", "2026-02-31T10:30:00",
                            "2026-13-01T10:30:00", "2026-12-31T24:00:00", "2026-12-31T10:30", "tomorrow",
                            // beyond what the clock's 64-bit nanoseconds hold either side of 1970
                            "2300-01-01T10:30:00", "9999-12-31T23:59:59", "1600-01-01T00:00:00"})
        EXPECT_FALSE(LocalClock::ParseLocal(bad).has_value()) << bad;
}

TEST(LocalClock, ATestSetsTheTimeAndANewSettingReplacesIt) {
    const auto fixed = std::chrono::system_clock::from_time_t(1'800'000'000);
    LocalClock::SetNow(fixed);
    EXPECT_EQ(LocalClock::Now(), fixed);
    LocalClock::SetNow(std::nullopt);
    // The fixed time lies in January 2027, so the bound ten years earlier still holds when the
    // real clock is behind it.
    EXPECT_GT(LocalClock::Now(), fixed - std::chrono::hours(24 * 365 * 10));
    EXPECT_NE(LocalClock::Now(), fixed);
}

}  // namespace
