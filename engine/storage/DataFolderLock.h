#pragma once
// One copy of the game per data folder. The stores read their files once and rewrite them whole,
// so two copies on one folder would each overwrite the other's progress. The lock is an advisory
// flock on "<folder>/lock", held while the object lives; the system drops it when the process
// ends, however it ends, so a crash never leaves the folder locked.
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `folder`; false when another holder (another process, or another lock
    // object) has it. Throws std::runtime_error naming the lock file when it cannot be opened.
    bool Acquire(const std::string& folder);
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
