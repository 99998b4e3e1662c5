#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <atomic>
#include <system_error>

namespace engine {

namespace {

// Each write has its own temporary name (process id and a per-process count), created
// exclusively: two writers, in this process or another, never share or replace one another's.
std::atomic<unsigned long> writeCount{0};

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& path) {
    std::string folder = FolderOf(path);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open the folder of", path, errno);
    int rc = ::fsync(fd);
    int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename is still in place.
    if (rc != 0 && error != EINVAL && error != EROFS) Fail("cannot flush the folder of", path, error);
}

void WriteAll(int fd, std::string_view contents, const std::string& temp) {
    size_t done = 0;
    while (done < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", temp, errno);
        }
        done += static_cast<size_t>(n);
    }
}

}  // namespace

void AtomicFile::Write(const std::string& path, std::string_view contents) {
    const std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writeCount.fetch_add(1) + 1);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", temp, errno);
    try {
        WriteAll(fd, contents, temp);
        if (::fsync(fd) != 0) Fail("cannot flush", temp, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot close", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot replace", path, error);
    }
    SyncFolder(path);
}

// Renames from -> to only when `to` does not exist.
static int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a hard link fails on an existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) return errno;
    return 0;
}

std::string AtomicFile::KeepAside(const std::string& path) {
    for (int n = 1; n < 10000; ++n) {
        std::string aside = path + ".unreadable-" + std::to_string(n);
        int error = RenameNoReplace(path, aside);
        if (error == 0) {
            SyncFolder(path);
            return aside;
        }
        if (error != EEXIST) Fail("cannot keep aside", path, error);
    }
    Fail("no free name to keep aside", path, EEXIST);
}

}  // namespace engine
