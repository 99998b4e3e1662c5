#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

namespace {
std::mutex mutex;
std::vector<LogCapture*> captures;
std::ofstream logFile;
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
    if (logFile.is_open()) {
        logFile << Prefix(level) << message << '\n';
        logFile.flush();
    }
}

void Debug::OpenLogFile(const std::string& path) {
    std::lock_guard lock(mutex);
    if (logFile.is_open()) logFile.close();
    logFile.open(path, std::ios::app);
}

void Debug::CloseLogFile() {
    std::lock_guard lock(mutex);
    if (logFile.is_open()) logFile.close();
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
