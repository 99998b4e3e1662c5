/*
 * Static access to one typed key-value file, preferences.json, in the data folder. Getters,
 * setters and the rest all go through Store(), which opens the file when first needed.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/SaveStoreFile.h"

namespace engine {

namespace {

// The mask also governs loading: an entry of another kind, such as a bool, makes the whole file
// count as unreadable.
ProcessLocal<SaveStoreFile> store{SaveStoreFile("preferences", SaveStoreFile::Int | SaveStoreFile::Float | SaveStoreFile::String)};

SaveStoreFile& Store() {
    // Cheap to repeat, since Open returns at once while the path stays the same.
    store->Open(Preferences::FilePath());
    return store.Value();
}

template <class T>
T Get(const std::string& key, T defaultValue) {
    const SaveStoreFile::Value* v = Store().Find(key);
    // No conversion takes place: a key set as int 3 and read as a float gives the default, not
    // 3.0.
    const T* typed = v ? std::get_if<T>(v) : nullptr;
    return typed ? *typed : defaultValue;
}

}  // namespace

std::string Preferences::FilePath() { return Application::PersistentDataPath() + "/preferences.json"; }

int Preferences::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void Preferences::SetInt(const std::string& key, int value) { Store().Set(key, value); }
float Preferences::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void Preferences::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void Preferences::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
bool Preferences::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }
void Preferences::DeleteKey(const std::string& key) { Store().Erase(key); }
void Preferences::Save() { Store().Write(); }

}  // namespace engine
