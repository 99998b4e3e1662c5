#pragma once
// Wall-clock time and the local calendar (the TZ rules of the process). Tests set the time; each
// new engine goes back to the system clock. Calendar steps go through the C library's local time,
// so "the next 10:30" stays 10:30 on the wall across a daylight-saving change.
#include <chrono>
#include <optional>
#include <string>

namespace engine {

class LocalClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // A fixed time for tests; nothing goes back to the system clock.
    static void SetNow(std::optional<TimePoint> fixed);

    // The local time point of a calendar date and wall time; fields out of range roll over
    // (day 32 is the first of the next month). Nothing when the C library cannot map it, or the
    // clock cannot hold it (past the year 2262).
    static std::optional<TimePoint> FromLocal(int year, int month, int day, int hour, int minute, int second);
    // The first moment after `now` at which the local wall clock reads hour:minute:00.
    static TimePoint NextLocalTime(TimePoint now, int hour, int minute);

    // "2026-12-31T10:30:00", local time, whole seconds.
    static std::string FormatLocal(TimePoint time);
    // The inverse of FormatLocal; nothing for any other text.
    static std::optional<TimePoint> ParseLocal(const std::string& text);
};

}  // namespace engine
