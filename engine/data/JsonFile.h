#pragma once
// Reads a whole JSON file. Safe on any thread: it touches no engine state.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class JsonFile {
public:
    // Throws DataError naming the file: when it cannot be read, or with the parser's line and
    // column when it is not well-formed JSON.
    static nlohmann::json Read(const std::string& file);
    static nlohmann::json Parse(const std::string& text, const std::string& file);
};

}  // namespace engine
