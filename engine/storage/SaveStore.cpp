/*
 * Binds the save store to save.json in the data folder, opening it on first use.
 */
#include "engine/storage/SaveStore.h"

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {
ProcessLocal<SaveStoreFile> store{SaveStoreFile(
    "save store", SaveStoreFile::Bool | SaveStoreFile::Int | SaveStoreFile::Float | SaveStoreFile::String | SaveStoreFile::Strings)};
}

std::string SaveStore::FilePath() { return Application::PersistentDataPath() + "/save.json"; }

// The Load and Save templates come through here too, so a changed data path takes effect on the
// next call.
SaveStoreFile& SaveStore::File() {
    store->Open(FilePath());
    return store.Value();
}

bool SaveStore::KeyExists(const std::string& key) { return File().Find(key) != nullptr; }

void SaveStore::DeleteKey(const std::string& key) { File().Erase(key); }

}  // namespace engine
