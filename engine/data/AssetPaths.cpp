#include "engine/data/AssetPaths.h"

#include <filesystem>

#include "engine/core/Application.h"

namespace engine {

std::string AssetPaths::Normalize(const std::string& path, const DataLocation& where) {
    if (path.empty()) throw DataError(where, "empty asset path");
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
