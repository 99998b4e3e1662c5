#pragma once
// The debug log: plain, warning and error lines to stderr and to the log file; tests capture them.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Appends every line to this file from now on (the data folder's log).
    static void OpenLogFile(const std::string& path);
    static void CloseLogFile();
    // Off by default in tests so a suite's output stays readable; the executable turns it on.
    static void SetEchoToStderr(bool echo);
};

// Collects every line written while it lives (thread-safe). Nested captures each see all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

private:
    friend class Debug;
    std::vector<LogLine> lines_;
};

}  // namespace engine
