#pragma once
// An interface image drawn only outside the mask it sits in: its material copy compares the
// stencil with "not equal".
#include "engine/ui/Image.h"

namespace Lumeno {

class CutoutImageMask final : public engine::Image {
public:
    std::shared_ptr<engine::Material> MaterialForRendering() const override;
};

}  // namespace Lumeno
