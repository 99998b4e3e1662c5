// libFuzzer target for the notification plan (notifications.json). Any input may be refused with an
// exception naming the file; nothing else may happen, and every planned time is a time the clock
// can hold and print.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/platform/NotificationCenter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::NotificationCenter::Plan plan;
    try {
        plan = engine::NotificationCenter::ParsePlan(std::string_view(reinterpret_cast<const char*>(data), size),
                                                     "notifications.json");
    } catch (const std::exception&) {
        return 0;
    }
    if (plan.due.size() != plan.planned.size() || plan.nextId < 1) __builtin_trap();
    for (const auto& due : plan.due) (void)engine::LocalClock::FormatLocal(due);
    return 0;
}
