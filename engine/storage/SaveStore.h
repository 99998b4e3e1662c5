#pragma once
// The key-value save store: bool, int, float, string and list-of-strings values under keys, in
// one default file in the data folder ("save.json"). Load with a default gives the default when
// the key is absent or holds another type; Save rewrites the file atomically before it returns.
// A file that cannot be read is kept aside under a new name (a warning is logged) and the store
// starts empty; it is never overwritten. Main thread only.
//
//   bool first = engine::SaveStore::Load("FirstGame", true);
//   engine::SaveStore::Save("UnlockedEndings", std::vector<std::string>{"NormalEnd"});
#include <string>
#include <type_traits>
#include <vector>

#include "engine/storage/SaveStoreFile.h"

namespace engine {

class SaveStore {
public:
    template <class T>
    static T Load(const std::string& key, const T& defaultValue) {
        CheckType<T>();
        const SaveStoreFile::Value* v = File().Find(key);
        const T* typed = v ? std::get_if<T>(v) : nullptr;
        return typed ? *typed : defaultValue;
    }
    static std::string Load(const std::string& key, const char* defaultValue) {
        return Load<std::string>(key, defaultValue);
    }

    // Returns false (and logs why) when the value could not be written.
    template <class T>
    static bool Save(const std::string& key, const T& value) {
        CheckType<T>();
        return File().Set(key, value);
    }
    static bool Save(const std::string& key, const char* value) { return Save<std::string>(key, value); }

    static bool KeyExists(const std::string& key);
    static void DeleteKey(const std::string& key);
    static std::string FilePath();

private:
    template <class T>
    static void CheckType() {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                          std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::string>>,
                      "the save store keeps bool, int, float, std::string and std::vector<std::string>");
    }
    static SaveStoreFile& File();
};

}  // namespace engine
