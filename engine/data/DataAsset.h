#pragma once
// Base of data-asset classes: designer-authored records in JSON files under assets/, loaded once
// per process and shared, so two references to one path are the same object.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class DataAsset : public Object {
public:
    // The file it was read from, relative to the assets folder; empty for one made in code.
    const std::string& AssetPath() const { return assetPath_; }

private:
    friend class AssetCache;
    std::string assetPath_;
};

}  // namespace engine
