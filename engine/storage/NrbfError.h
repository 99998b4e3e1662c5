#pragma once
// The one error type of the .NET binary-format reader and writer: malformed input, limits exceeded,
// values that cannot be written, or a value read as the wrong kind.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& message) : std::runtime_error(message) {}
    // The message ends with the byte offset, so a log line alone locates the damage in the file.
    NrbfError(const std::string& message, std::size_t offset)
        : std::runtime_error(message + " at byte offset " + std::to_string(offset)), offset_(offset) {}

    std::optional<std::size_t> Offset() const { return offset_; }

private:
    std::optional<std::size_t> offset_;
};

}  // namespace engine
