#pragma once
// Tagged debug logging behind one switch.
#include <sstream>
#include <string>

class LogUtils {
public:
    // Writes the tag followed by the text form of `mess`.
    template <class T>
    static void Log(const T& mess) {
        std::ostringstream text;
        text << mess;
        Write(text.str());
    }
    // An absent message writes the tag alone.
    static void Log() { Write(""); }
    static void Log(std::nullptr_t) { Write(""); }
    static void Log(const char* mess) { Write(mess ? mess : ""); }

private:
    static void Write(const std::string& text);
    static constexpr const char* TAG = "Dravelin: ";
    static constexpr bool isLogged = true;
};
