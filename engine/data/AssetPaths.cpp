#include "engine/data/AssetPaths.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/core/Application.h"

namespace engine {

namespace {

// True when the path is in its one spelling already: names joined by single '/', none of them
// "." or "..", nothing before the first or after the last. Data names most paths that way, and
// such a path is its own normal form.
bool AlreadyNormal(const std::string& path) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos) return false;
        if (end == path.size()) return true;
        start = end + 1;
    }
}

}  // namespace

std::string AssetPaths::Normalize(const std::string& path, const DataLocation& where) {
    if (path.empty()) throw DataError(where, "empty asset path");
    if (AlreadyNormal(path)) return path;
    std::filesystem::path p(path);
    if (p.is_absolute() || path.find('\\') != std::string::npos)
        throw DataError(where, "asset path \"" + path + "\" must be relative to the assets folder, with '/'");
    std::filesystem::path normal = p.lexically_normal();
    for (const auto& part : normal)
        if (part == "..") throw DataError(where, "asset path \"" + path + "\" leaves the assets folder");
    std::string out = normal.generic_string();
    if (out.empty() || out == "." || out.back() == '/') throw DataError(where, "asset path \"" + path + "\" names no file");
    return out;
}

std::string AssetPaths::File(const std::string& normalizedPath) { return Application::AssetsPath() + "/" + normalizedPath; }

}  // namespace engine
