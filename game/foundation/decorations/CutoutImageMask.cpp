/*
 * Builds a new material copy on each call, so the changed stencil comparison stays off the base
 * image's material.
 */
#include "game/foundation/decorations/CutoutImageMask.h"

namespace Lumeno {

std::shared_ptr<engine::Material> CutoutImageMask::MaterialForRendering() const {
    auto copy = std::make_shared<engine::Material>(*engine::Image::MaterialForRendering());
    copy->SetInt("_StencilComp", kStencilNotEqual);
    return copy;
}

}  // namespace Lumeno
