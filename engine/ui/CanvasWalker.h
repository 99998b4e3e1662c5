#pragma once
// Visits a canvas's active objects in drawing order (parents before children, earlier siblings
// first, so later nodes are on top), carrying what the ancestors decide: placement, the product
// of the opacity groups, whether touches are blocked and the masks that clip. A walk allocates
// nothing once its mask list has grown: drawing and hit-testing run it every frame.
#include <type_traits>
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
    // `visit(const CanvasNode&)` must not change the hierarchy.
    template <class Visit>
    static void Walk(Canvas& canvas, Visit&& visit) {
        using V = std::remove_reference_t<Visit>;
        WalkWith(canvas, const_cast<void*>(static_cast<const void*>(&visit)),
                 [](void* f, const CanvasNode& node) { (*static_cast<V*>(f))(node); });
    }

private:
    using VisitFn = void (*)(void*, const CanvasNode&);
    static void WalkWith(Canvas& canvas, void* visit, VisitFn call);
};

}  // namespace engine
