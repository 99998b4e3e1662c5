/*
 * Flattens the object tree into a sorted list of drawables and plays it into a sprite batch. Both
 * collecting methods refill the same list, so Draw paints what the latest one gathered. The list
 * holds plain pointers, so the components must stay alive from collecting to drawing.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldOverlay.h"

namespace engine {

void RenderQueue::Visit(const GameObject& object, const Renderer& renderer) {
    if (!object.ActiveInHierarchy()) return;
    // The collected root is exempt, or an overlay gathering its own subtree would stop at itself.
    // Overlays nested below it still cut off their parts.
    if (&object != root_)
        for (auto& component : object.Components())
            if (KindOf(*component).overlay) {
                if (dynamic_cast<const WorldOverlay*>(component.get())->Enabled())
                    return;
                break;  // the object's first overlay decides
            }
    for (auto& component : object.Components()) {
        if (!KindOf(*component).draws) continue;
        auto* drawable = dynamic_cast<WorldDrawable*>(component.get());
        if (!drawable->ShouldDraw()) continue;
        items_.push_back(Item{renderer.SortingLayerIndex(drawable->DrawSortingLayer()),
                              drawable->DrawSortingOrder(), static_cast<int>(items_.size()), drawable});
    }
    for (auto& child : object.Children()) Visit(*child, renderer);
}

RenderQueue::Kind RenderQueue::KindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    auto find = [&] {
        return Kind{type, dynamic_cast<const WorldDrawable*>(&component) != nullptr,
                    dynamic_cast<const WorldOverlay*>(&component) != nullptr};
    };
    // Address 0x1230 shifts to 0x123, which is 291, and starts at slot 35 of 256.
    std::size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kinds_.size();
    for (std::size_t tried = 0; tried < kinds_.size(); ++tried, i = (i + 1) % kinds_.size()) {
        Kind& kind = kinds_[i];
        if (kind.type == type) return kind;
        // Slots are never emptied, so reaching a free one proves the type is not stored further
        // along.
        if (!kind.type) return kind = find();
    }
    return find();  // more types than room: asked each time
}

void RenderQueue::Collect(SceneManager& scenes, const Renderer& renderer) {
    items_.clear();
    root_ = nullptr;
    for (Scene* scene : {&scenes.SurvivingScene(), &scenes.ActiveScene()})
        for (auto& root : scene->RootObjects()) Visit(*root, renderer);
    Sort();
}

void RenderQueue::CollectSubtree(const GameObject& root, const Renderer& renderer) {
    items_.clear();
    root_ = &root;
    Visit(root, renderer);
    root_ = nullptr;
    Sort();
}

// The sequence is unique within a list, so equal layers and orders still compare unequal and
// std::sort, which is not stable, gives the same result every frame.
void RenderQueue::Sort() {
    std::sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) {
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.sequence < y.sequence;
    });
}

// The batch must have been started with Begin before this call.
void RenderQueue::Draw(SpriteBatch& batch) {
    for (auto& item : items_) item.drawable->DrawWorld(batch);
    batch.Flush();
}

}  // namespace engine
