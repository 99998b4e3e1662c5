#pragma once
// Visits a canvas's active objects in drawing order (parents before children, earlier siblings
// first, so later nodes are on top), carrying what the ancestors decide: placement, the product
// of the opacity groups, whether touches are blocked and the masks that clip.
#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;

struct CanvasNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null for an object without one (it passes its parent's frame on)
    RectTransform::Frame frame;
    float alpha = 1;
    bool blocksRaycasts = true;
    // Masks above this node, outermost first; a node is clipped to all of them.
    const std::vector<RectTransform::Frame>* masks = nullptr;
};

class CanvasWalker {
public:
    // `visit` must not change the hierarchy.
    static void Walk(Canvas& canvas, const std::function<void(const CanvasNode&)>& visit);
};

}  // namespace engine
