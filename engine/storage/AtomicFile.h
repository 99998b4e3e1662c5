#pragma once
// Whole-file writes that a crash cannot tear: the old contents or the new, never a mix.
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Writes `contents` to a temporary file in the same folder, flushes it to the disk, renames it
    // over `path` and flushes the folder. Throws std::system_error naming the file when any step
    // fails; the previous file is then left whole.
    static void Write(const std::string& path, std::string_view contents);

    // Renames an unreadable file to a new name beside it ("save.json.unreadable-1", "-2", ...)
    // without ever replacing an existing file, and returns that name. Throws std::system_error
    // when it cannot.
    static std::string KeepAside(const std::string& path);
};

}  // namespace engine
