#pragma once
// Paths in data name files under the assets folder: relative, '/'-separated, never leaving it.
#include <string>

#include "engine/data/DataError.h"

namespace engine {

class AssetPaths {
public:
    // The path in its one spelling ("a/./b//c.json" -> "a/b/c.json"); fails at `where` for an
    // empty or absolute path or one that climbs out with "..".
    static std::string Normalize(const std::string& path, const DataLocation& where);
    // The file a normalized path names, under Application::AssetsPath().
    static std::string File(const std::string& normalizedPath);
};

}  // namespace engine
