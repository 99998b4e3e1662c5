#include "engine/services/JsonLinesFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace engine {

std::string JsonLinesFile::Path() const { return Application::PersistentDataPath() + "/" + fileName_; }

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    std::ofstream out(Path(), std::ios::app | std::ios::binary);
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (out) return true;
    if (!reported_) Debug::LogError("Cannot append to " + Path());
    reported_ = true;
    return false;
}

std::string JsonLinesFile::UtcNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace engine
