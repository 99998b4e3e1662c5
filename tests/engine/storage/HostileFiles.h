#pragma once
// What a hostile local user can put under the name of a file the game keeps, and the words of the
// refusal that must name it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/KeptFile.h"

namespace store_test {

struct Hostile {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* refusal;
};

inline const Hostile kHostile[] = {
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is not a regular file"},
    {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
     "is not a regular file"},
    {"a link loop", [](const std::string& p) { std::filesystem::create_symlink(p, p); },
     "Too many levels of symbolic links"},
    {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "is not a regular file"},
    {"a huge sparse file",
     [](const std::string& p) {
         std::ofstream(p).put('{');
         std::filesystem::resize_file(p, engine::KeptFile::kMaxBytes + 1);
     },
     "is larger than 16777216 bytes"},
};

}  // namespace store_test
