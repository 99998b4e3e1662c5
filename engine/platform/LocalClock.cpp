#include "engine/platform/LocalClock.h"

#include <cstdio>
#include <ctime>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
ProcessLocal<std::optional<LocalClock::TimePoint>> fixedNow;

std::tm LocalTm(LocalClock::TimePoint time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

LocalClock::TimePoint LocalClock::Now() {
    if (fixedNow.Value()) return *fixedNow.Value();
    return std::chrono::system_clock::now();
}

void LocalClock::SetNow(std::optional<TimePoint> fixed) { fixedNow = fixed; }

std::optional<LocalClock::TimePoint> LocalClock::FromLocal(int year, int month, int day, int hour, int minute,
                                                           int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone's rules say whether summer time applies on that date
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // The clock counts nanoseconds in 64 bits, about 292 years either side of 1970: a date
    // beyond that (the year 2300) cannot be a time point at all.
    using std::chrono::seconds;
    constexpr auto kMax = std::chrono::duration_cast<seconds>(TimePoint::duration::max()).count();
    constexpr auto kMin = std::chrono::duration_cast<seconds>(TimePoint::duration::min()).count();
    if (t >= kMax || t <= kMin) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

LocalClock::TimePoint LocalClock::NextLocalTime(TimePoint now, int hour, int minute) {
    const std::tm today = LocalTm(now);
    for (int days = 0; days < 3; ++days) {
        auto candidate = FromLocal(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday + days, hour, minute, 0);
        if (candidate && *candidate > now) return *candidate;
    }
    // Unreachable with a working C library; a day on is the sound fallback.
    return now + std::chrono::hours(24);
}

std::string LocalClock::FormatLocal(TimePoint time) {
    const std::tm tm = LocalTm(time);
    char text[96];  // room for any int the format could print
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

std::optional<LocalClock::TimePoint> LocalClock::ParseLocal(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    auto time = FromLocal(y, mo, d, h, mi, s);
    if (!time || FormatLocal(*time) != text) return std::nullopt;  // 31 February and the like
    return time;
}

}  // namespace engine
