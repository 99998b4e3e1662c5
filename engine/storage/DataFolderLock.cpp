/*
 * Takes an exclusive flock, without waiting, on a file in the folder; the open descriptor is the
 * lock, so the destructor releases it by closing, and the file itself stays behind.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::Acquire(const std::string& folder) {
    // A second open would be refused by this object's own flock, so a held lock returns early.
    if (fd_ >= 0) return true;
    const std::string path = folder + "/" + kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open the lock file " + path + ": " + std::strerror(errno));
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        throw std::runtime_error("cannot lock " + path + ": " + std::strerror(error));
    }
    fd_ = fd;
    return true;
}

}  // namespace engine
