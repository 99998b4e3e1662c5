#pragma once
// The files the game keeps in its data folder (saves, preferences, the notification plan, the
// saved records, the logs) and the settings files it is pointed at. Anyone who can write the
// folder can put anything under those names: a FIFO, a link to a device, a huge file. Reading
// takes only a regular file up to a size cap and never blocks in open(); appending never follows
// a symbolic link.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class KeptFile {
public:
    // Far above anything the game writes; a file larger than this is not one of ours.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // The whole file; nothing when no file has that name. Throws std::runtime_error naming the
    // file when it cannot be opened, is not a regular file (after links), is larger than
    // maxBytes, or cannot be read.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = kMaxBytes);

    // A descriptor open for appending, created when missing. Throws std::runtime_error naming the
    // file when the name is a symbolic link or anything but a regular file, or cannot be opened.
    static int OpenForAppend(const std::string& path);
};

}  // namespace engine
