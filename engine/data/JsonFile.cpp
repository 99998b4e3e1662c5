#include "engine/data/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    // Plain system calls: the stream classes cost more than the reading for hundreds of small files.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw DataError({file, "", "", ""}, std::string("cannot open the file: ") + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    std::string text;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return text;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw DataError({file, "", "", ""}, std::string("cannot read the file: ") + std::strerror(errno));
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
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
