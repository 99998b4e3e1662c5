#pragma once
// One element under a cast pointer position.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class Graphic;

struct PointerHit {
    Ref<GameObject> gameObject;  // the object of the graphic that caught the touch
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;          // the root canvas it belongs to
    int sortingOrder = 0;
    Vector2 screenPosition;
};

}  // namespace engine
