#include "engine/render/WorldOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

namespace engine {

WorldOverlay::WorldOverlay() : queue_(std::make_unique<RenderQueue>()) {}
WorldOverlay::~WorldOverlay() = default;

void WorldOverlay::SetSortingOrder(int order) {
    sortingOrder = order;
    if (passId_) Renderer::Current().SetOverlayPassOrder(passId_, order);
}

void WorldOverlay::Draw() {
    Renderer& renderer = Renderer::Current();
    queue_->CollectSubtree(GetGameObject(), renderer);
    if (queue_->Count() == 0) return;
    // Reported as drawn over the whole screen, so a full-screen picture below is repainted whole.
    const SDL_Point size = renderer.OutputSize();
    renderer.NoteDrawn({0, 0, size.x, size.y});
    renderer.DrawWorldQueue(*queue_);
}

void WorldOverlay::OnEnable() {
    if (passId_) return;
    Ref<WorldOverlay> self(this);
    // It never starts a frame with an opaque picture, and reports what it draws (see Draw).
    passId_ = Renderer::Current().AddOverlayPass(
        sortingOrder,
        [self](SDL_Renderer*) {
            if (WorldOverlay* overlay = self.Get()) overlay->Draw();
        },
        [] { return false; });
}

void WorldOverlay::OnDisable() {
    if (!passId_) return;
    if (auto* renderer = Engine::Current().TryService<Renderer>()) renderer->RemoveOverlayPass(passId_);
    passId_ = 0;
}

void WorldOverlay::OnDestroy() { OnDisable(); }

}  // namespace engine
