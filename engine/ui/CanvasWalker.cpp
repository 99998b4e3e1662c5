#include "engine/ui/CanvasWalker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"

namespace engine {

namespace {

void Visit(GameObject& g, const CanvasNode& parent, std::vector<RectTransform::Frame>& masks,
           const std::function<void(const CanvasNode&)>& visit) {
    if (!g.ActiveInHierarchy()) return;
    CanvasNode node;
    node.object = &g;
    node.rect = g.GetComponent<RectTransform>();
    node.frame = node.rect ? node.rect->ComputeFrame(parent.frame) : parent.frame;
    node.alpha = parent.alpha;
    node.blocksRaycasts = parent.blocksRaycasts;
    for (auto* group : g.GetComponents<OpacityGroup>()) {
        node.alpha *= Mathf::Clamp01(group->alpha);
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    node.masks = &masks;
    visit(node);

    auto* mask = g.GetComponent<Mask>();
    bool clips = mask && mask->IsActiveAndEnabled() && node.rect;
    if (clips) masks.push_back(node.frame);
    for (auto& child : g.Children()) Visit(*child, node, masks, visit);
    if (clips) masks.pop_back();
}

}  // namespace

void CanvasWalker::Walk(Canvas& canvas, const std::function<void(const CanvasNode&)>& visit) {
    GameObject& root = canvas.GetGameObject();
    if (!root.ActiveInHierarchy()) return;
    std::vector<RectTransform::Frame> masks;
    CanvasNode node;
    node.object = &root;
    node.rect = root.GetComponent<RectTransform>();
    node.frame = canvas.CanvasFrame();
    for (auto* group : root.GetComponents<OpacityGroup>()) {
        node.alpha *= Mathf::Clamp01(group->alpha);
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    node.masks = &masks;
    visit(node);
    for (auto& child : root.Children()) Visit(*child, node, masks, visit);
}

}  // namespace engine
