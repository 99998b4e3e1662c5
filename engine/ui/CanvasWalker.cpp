/*
 * Walks a canvas depth first and hands the callback one node per active object. WalkWith builds
 * the root node from the canvas's frame, then Visit derives each child's node from its parent's,
 * so placement, alpha and touch blocking flow downwards. The masks are a single list used as a
 * stack, so a node's masks pointer describes that node only during its own callback.
 */
#include "engine/ui/CanvasWalker.h"

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"

namespace engine {

namespace {

struct WalkState {
    void* visit;
    void (*call)(void*, const CanvasNode&);
    std::vector<RectTransform::Frame>& masks;
};

// The opacity groups on the object, folded into the node.
void ApplyGroups(const GameObject& g, CanvasNode& node) {
    for (auto& c : g.Components())
        if (auto* group = dynamic_cast<OpacityGroup*>(c.get())) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Touch blocking, once switched
            // off, stays off for everything below.
            node.alpha *= Mathf::Clamp01(group->alpha);
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
}

void Visit(GameObject& g, const CanvasNode& parent, WalkState& walk) {
    if (!g.ActiveInHierarchy()) return;
    CanvasNode node;
    node.object = &g;
    node.rect = g.GetComponent<RectTransform>();
    node.frame = node.rect ? node.rect->ComputeFrame(parent.frame) : parent.frame;
    node.alpha = parent.alpha;
    node.blocksRaycasts = parent.blocksRaycasts;
    ApplyGroups(g, node);
    node.masks = &walk.masks;
    walk.call(walk.visit, node);

    auto* mask = g.GetComponent<Mask>();
    bool clips = mask && mask->IsActiveAndEnabled() && node.rect;
    // Pushed after the object's own visit and popped after its children, so a mask clips its
    // descendants but neither itself nor its siblings.
    if (clips) walk.masks.push_back(node.frame);
    for (auto& child : g.Children()) Visit(*child, node, walk);
    if (clips) walk.masks.pop_back();
}

// Mask lists kept between walks, one per nesting level (a visit may start another walk); a deque
// keeps each list in place while deeper levels are added.
thread_local std::deque<std::vector<RectTransform::Frame>> maskLists;
thread_local size_t walkDepth = 0;

}  // namespace

void CanvasWalker::WalkWith(Canvas& canvas, void* visit, VisitFn call) {
    GameObject& root = canvas.GetGameObject();
    if (!root.ActiveInHierarchy()) return;
    if (maskLists.size() <= walkDepth) maskLists.emplace_back();
    auto& masks = maskLists[walkDepth];
    // A walk ended by an exception skips its pops, so the list may still hold old masks.
    masks.clear();
    ++walkDepth;
    // Lowers the depth even when the callback throws; otherwise later walks would start a level
    // too deep.
    struct Leave {
        ~Leave() { --walkDepth; }
    } leave;
    WalkState walk{visit, call, masks};
    CanvasNode node;
    node.object = &root;
    node.rect = root.GetComponent<RectTransform>();
    node.frame = canvas.CanvasFrame();
    ApplyGroups(root, node);
    node.masks = &masks;
    call(visit, node);
    for (auto& child : root.Children()) Visit(*child, node, walk);
}

}  // namespace engine
