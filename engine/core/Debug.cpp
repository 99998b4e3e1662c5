#include "engine/core/Debug.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <utility>

#include "engine/core/KeptFile.h"

namespace engine {

namespace {
std::mutex mutex;
std::vector<LogCapture*> captures;
int logFile = -1;  // appended to; see OpenLogFile
bool echo = false;
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}
}  // namespace

void Debug::Log(std::string_view m) { Write(LogLevel::Info, m); }
void Debug::LogWarning(std::string_view m) { Write(LogLevel::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogLevel::Error, m); }

void Debug::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex);
    for (LogCapture* c : captures) c->lines_.push_back({level, std::string(message)});
    if (echo) std::cerr << Prefix(level) << message << '\n';
    if (logFile >= 0) {
        const std::string line = Prefix(level) + std::string(message) + "\n";
        // O_APPEND: one write() puts the whole line at the end. A failing log has nowhere to be reported.
        ssize_t n;
        do n = ::write(logFile, line.data(), line.size());
        while (n < 0 && errno == EINTR);
    }
}

void Debug::OpenLogFile(const std::string& path) {
    std::lock_guard lock(mutex);
    if (logFile >= 0) ::close(std::exchange(logFile, -1));
    try {
        // Never through a symbolic link, and only into a regular file: a FIFO would block every
        // log line, a link could make the game append to any file its user can write.
        logFile = KeptFile::OpenForAppend(path);
    } catch (const std::exception& e) {
        std::cerr << Prefix(LogLevel::Error) << "The log is not written to a file: " << e.what() << '\n';
    }
}

void Debug::CloseLogFile() {
    std::lock_guard lock(mutex);
    if (logFile >= 0) ::close(std::exchange(logFile, -1));
}

void Debug::SetEchoToStderr(bool value) {
    std::lock_guard lock(mutex);
    echo = value;
}

LogCapture::LogCapture() {
    std::lock_guard lock(mutex);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(mutex);
    std::erase(captures, this);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines_;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    std::lock_guard lock(mutex);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines_.clear();
}

}  // namespace engine
