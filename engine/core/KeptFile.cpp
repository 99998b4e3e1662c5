/*
 * Opens a file without waiting on special ones, checks through the open descriptor that it is a
 * regular file, and only then reads it or hands it over. Examining the descriptor instead of the
 * path makes the check and the later use concern the same file. Failures throw with the path in
 * the message, except that reading a missing file gives nothing.
 */
#include "engine/core/KeptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Leaves -1 behind, so the destructor's close has nothing to close and the caller owns the
    // descriptor.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void RequireRegular(int fd, const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) Fail("cannot examine", path, errno);
    if (!S_ISREG(st.st_mode)) throw std::runtime_error(path + " is not a regular file");
}

}  // namespace

std::optional<std::string> KeptFile::Read(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", path, errno);
    }
    // Takes ownership before the checks below can throw, so the descriptor is closed on each way
    // out.
    Descriptor file(fd);
    RequireRegular(fd, path);
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", path, errno);
        }
        if (n == 0) return text;
        // Checked while reading, not from the size seen at open: the file may grow meanwhile.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes)
            throw std::runtime_error(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        // A file of exactly maxBytes gets through; one byte more has thrown before being stored.
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

int KeptFile::OpenForAppend(const std::string& path) {
    // O_NONBLOCK makes opening a FIFO that has no reader fail instead of wait.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == ELOOP) throw std::runtime_error(path + " is a symbolic link");
        Fail("cannot open", path, errno);
    }
    Descriptor file(fd);
    RequireRegular(fd, path);
    return file.Release();
}

}  // namespace engine
