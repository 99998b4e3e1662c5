#pragma once
// Clips everything below its object to its rectangle, in drawing and in touches. The object's
// own graphic (usually an image) is drawn unless showMaskGraphic is cleared. An image whose
// rendering material sets "_StencilComp" to 6 (not equal) is drawn only outside its mask instead.
#include "engine/core/Behaviour.h"

namespace engine {

class Mask final : public Behaviour {
public:
    bool showMaskGraphic = true;
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }
};

}  // namespace engine
