#include "engine/data/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/data/QuickJson.h"

namespace engine {

namespace {
template <class Json>
Json ParseAs(std::string_view text, const std::string& file) {
    JsonFile::CheckDepth(text, file);
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError({file, "", "", ""}, std::string("malformed JSON: ") + e.what());
    }
}
}  // namespace

std::string JsonFile::ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError({file, "", "", ""}, std::string("cannot open the file: ") + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw DataError({file, "", "", ""}, "cannot read the file");
    return std::move(text).str();
}

nlohmann::json JsonFile::Read(const std::string& file) { return Parse(ReadText(file), file); }

nlohmann::json JsonFile::Parse(const std::string& text, const std::string& file) {
    if (std::optional<nlohmann::json> plain = ParsePlainJson(text)) return std::move(*plain);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers out of range ("5e999") alike.
        throw DataError({file, "", "", ""}, std::string("malformed JSON: ") + e.what());
    }
}

void JsonFile::CheckDepth(std::string_view text, const std::string& file, int maxDepth) {
    // Exact for well-formed text; whatever it counts in malformed text, the parser refuses that.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                throw DataError({file, "", "", ""}, "nested deeper than " + std::to_string(maxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

nlohmann::json JsonFile::ParseOutside(std::string_view text, const std::string& file) {
    return ParseAs<nlohmann::json>(text, file);
}

nlohmann::ordered_json JsonFile::ParseOutsideOrdered(std::string_view text, const std::string& file) {
    return ParseAs<nlohmann::ordered_json>(text, file);
}

}  // namespace engine
