#include "engine/data/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/data/DataError.h"

namespace engine {

nlohmann::json JsonFile::Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError({file, "", "", ""}, std::string("cannot open the file: ") + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw DataError({file, "", "", ""}, "cannot read the file");
    return Parse(text.str(), file);
}

nlohmann::json JsonFile::Parse(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers out of range ("5e999") alike.
        throw DataError({file, "", "", ""}, std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace engine
