#pragma once
// A file of typed values under string keys, as the save store and the preferences keep them:
//   { "FirstGame": {"bool": false}, "UnlockedEndings": {"strings": ["NormalEnd"]} }
// Every change is written at once and atomically. A file that cannot be read is kept aside under
// a new name with a warning, and the store starts empty; when it cannot even be moved aside,
// the store refuses to write, so the file is never overwritten.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SaveStoreFile {
public:
    using Value = std::variant<bool, int, float, std::string, std::vector<std::string>>;
    enum Kind : unsigned { Bool = 1, Int = 2, Float = 4, String = 8, Strings = 16 };

    SaveStoreFile() = default;
    // `storeName` is for log lines; `kinds` the value kinds the store holds (a mask of Kind).
    SaveStoreFile(std::string storeName, unsigned kinds) : storeName_(std::move(storeName)), kinds_(kinds) {}

    // Reads `path` on first use; later calls do nothing.
    void Open(const std::string& path);
    const std::string& Path() const { return path_; }

    const Value* Find(const std::string& key) const;
    // Stores the value and writes the file when it changed. Logs an error and returns false when
    // the value cannot be stored (not finite, not UTF-8) or the file cannot be written.
    bool Set(const std::string& key, Value value);
    bool Erase(const std::string& key);
    bool Write();

    // The values of a store file's text, of the given kinds; throws std::runtime_error (DataError
    // for malformed or too deeply nested JSON) naming what is wrong. Encode is its inverse.
    static std::map<std::string, Value> Parse(std::string_view text, unsigned kinds, const std::string& file);
    static std::string Encode(const std::map<std::string, Value>& values);

private:
    void Read();

    std::string storeName_ = "store";
    unsigned kinds_ = 0;
    std::string path_;
    bool opened_ = false;
    bool writable_ = true;
    std::map<std::string, Value> values_;
};

}  // namespace engine
