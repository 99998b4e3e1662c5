#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

void RenderQueue::Visit(const GameObject& object, const Renderer& renderer) {
    if (!object.ActiveInHierarchy()) return;
    for (auto& component : object.Components()) {
        auto* drawable = dynamic_cast<WorldDrawable*>(component.get());
        if (!drawable || !drawable->ShouldDraw()) continue;
        items_.push_back(Item{renderer.SortingLayerIndex(drawable->DrawSortingLayer()),
                              drawable->DrawSortingOrder(), static_cast<int>(items_.size()), drawable});
    }
    for (auto& child : object.Children()) Visit(*child, renderer);
}

void RenderQueue::Collect(SceneManager& scenes, const Renderer& renderer) {
    items_.clear();
    for (Scene* scene : {&scenes.SurvivingScene(), &scenes.ActiveScene()})
        for (auto& root : scene->RootObjects()) Visit(*root, renderer);
    std::sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) {
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.sequence < y.sequence;
    });
}

void RenderQueue::Draw(SpriteBatch& batch) {
    for (auto& item : items_) item.drawable->DrawWorld(batch);
    batch.Flush();
}

}  // namespace engine
