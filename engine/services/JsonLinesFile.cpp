/*
 * Serialises a JSON value to one line of text and appends it to a file in the persistent data
 * folder. Append opens and closes the file on each call, so no descriptor is held between calls.
 * Failures, thrown or returned, meet in one place that logs the first and returns false.
 */
#include "engine/services/JsonLinesFile.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/KeptFile.h"

namespace engine {

std::string JsonLinesFile::Path() const { return Application::PersistentDataPath() + "/" + fileName_; }

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    const std::string path = Path();
    std::string problem;
    try {
        // Never through a symbolic link, and only into a regular file.
        const int fd = KeptFile::OpenForAppend(path);
        // Invalid UTF-8 is replaced instead of throwing, and indent -1 keeps the document free of
        // line breaks.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        // O_APPEND: one write() puts the whole line at the end.
        ssize_t n;
        do n = ::write(fd, text.data(), text.size());
        while (n < 0 && errno == EINTR);
        // Saved before close(), which may change errno.
        const int error = errno;
        ::close(fd);
        if (n == static_cast<ssize_t>(text.size())) return true;
        problem = n < 0 ? std::strerror(error) : "short write";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!reported_) Debug::LogError("Cannot append to " + path + ": " + problem);
    reported_ = true;
    return false;
}

std::string JsonLinesFile::UtcNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // At 1500 ms past the epoch this gives 500, so the text ends in 01.500Z.
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace engine
