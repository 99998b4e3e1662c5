// The save store and the preferences over files a hostile local user put in the data folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/HostileFiles.h"
#include "tests/engine/storage/StoreTestFolder.h"

using engine::Preferences;
using engine::SaveStore;

namespace {

class HostileStoreTest : public ::testing::Test, protected store_test::StoreTestFolder {};

// One kept file with a way to read and to write through its owner, so that the same checks run
// over both stores.
struct Store {
    const char* file;
    std::function<bool()> readsDefault;  // a read through the store gives the default
    std::function<void()> save;
};

// The saved values differ from the defaults on purpose. After saving 3, GetInt no longer gives 7,
// so readsDefault turns false exactly when the saved value was read back.
const Store kStores[] = {
    {"save.json", [] { return SaveStore::Load("FirstGame", true); }, [] { SaveStore::Save("FirstGame", false); }},
    {"preferences.json", [] { return Preferences::GetInt("volume", 7) == 7; }, [] { Preferences::SetInt("volume", 3); }},
};

TEST_F(HostileStoreTest, ASpecialFileIsRefusedUnreadKeptAsideAndTheStoreStartsEmpty) {
    for (const Store& store : kStores)
        for (const store_test::Hostile& h : store_test::kHostile) {
            SCOPED_TRACE(std::string(store.file) + " as " + h.name);
            // Emptied for each pair of store and file, or the file kept aside in the previous
            // round would push the number past ".unreadable-1".
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            const std::string path = dir + "/" + store.file;
            h.make(path);
            Restart();
            // The capture starts before the first read, because it is that read, not the restart,
            // that opens the file and logs the warnings.
            engine::LogCapture log;
            EXPECT_TRUE(store.readsDefault());
            EXPECT_TRUE(log.Contains(path + " could not be read (", engine::LogLevel::Warning));
            EXPECT_TRUE(log.Contains(h.refusal, engine::LogLevel::Warning));
            EXPECT_TRUE(log.Contains("kept aside as " + path + ".unreadable-1", engine::LogLevel::Warning));
            // The special file has been moved away by now, so this creates a new file instead of
            // writing through a link or into a FIFO.
            store.save();
            Restart();
            EXPECT_FALSE(store.readsDefault());  // the new file is an ordinary one, read back
        }
}

TEST_F(HostileStoreTest, ADocumentNestedTooDeepIsBadDataNamingTheFile) {
    for (const Store& store : kStores) {
        SCOPED_TRACE(store.file);
        const std::string deep = "{\"FirstGame\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
        Put(store.file, deep);
        Restart();
        engine::LogCapture log;
        EXPECT_TRUE(store.readsDefault());
        EXPECT_TRUE(log.Contains(dir + "/" + store.file + ": nested deeper than 64 levels", engine::LogLevel::Warning));
        // The refused document is kept byte for byte. The folder isn't emptied between the two
        // stores, as their file names differ and each gets its own number 1.
        EXPECT_EQ(Read(std::string(store.file) + ".unreadable-1"), deep);
    }
}

}  // namespace
