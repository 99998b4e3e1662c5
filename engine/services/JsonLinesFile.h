#pragma once
// Appends one JSON document per line to a file of the data folder: the local services' event logs.
// Each line is written whole and flushed, so a crash loses at most the line being written.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}
    // False when the file cannot be written (logged once as an error).
    bool Append(const nlohmann::ordered_json& line);
    std::string Path() const;
    // The current UTC time as "YYYY-MM-DDTHH:MM:SS.mmmZ".
    static std::string UtcNow();

private:
    std::string fileName_;
    bool reported_ = false;
};

}  // namespace engine
