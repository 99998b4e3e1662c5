#pragma once
// The engine's preference store: ints, floats and strings by key, with defaults. One file in the
// data folder ("preferences.json"), written atomically whenever a value changes, so a value set
// survives a crash once the call has returned. A key holds one type: reading it as another
// gives the default. Main thread only.
#include <string>

namespace engine {

class Preferences {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // A float that is not finite is refused (logged): the file could not hold it.
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes the file again; every change is already on disk, so this is only needed after a
    // failed write.
    static void Save();
    static std::string FilePath();
};

}  // namespace engine
