/*
 * Ties a canvas to the renderer and the event system: enabling registers it with both, and
 * disabling takes it out again. The overlay pass calls back into CanvasPainter, while CanvasFrame
 * supplies the placement from which the frames of the tree below are computed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Vector2 Canvas::ScreenSize() {
    SDL_Point p = Renderer::Current().OutputSize();
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder = order;
    // While passId_ is 0 there is no pass to reorder; OnEnable hands over the stored order later.
    if (passId_) Renderer::Current().SetOverlayPassOrder(passId_, order);
}

float Canvas::ScaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(ScreenSize()) : 1.0f;
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* g = GetGameObject().ParentObject(); g; g = g->ParentObject())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform::Frame Canvas::CanvasFrame() const {
    Vector2 screen = ScreenSize();
    auto* scaler = GetComponent<CanvasScaler>();
    double precise = scaler ? scaler->PreciseScaleFactor(screen) : 1.0;
    auto scale = static_cast<float>(precise);
    auto* rt = GetComponent<RectTransform>();
    Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    // Divided in double precision, so the canvas keeps the screen's aspect exactly.
    Vector2 size{static_cast<float>(screen.x / precise), static_cast<float>(screen.y / precise)};
    RectTransform::Frame f;
    // Scale applies first, then the move to the pivot. On a 1920x1080 screen at scale 2 with pivot
    // 0.5, rect is {-480, -270, 960, 540}, and its left edge lands at -480 * 2 + 960 = 0.
    f.toScreen = Matrix2x3::Translation({screen.x * pivot.x, screen.y * pivot.y}) * Matrix2x3::Scale({scale, scale});
    f.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    return f;
}

void Canvas::OnEnable() {
    // Touches reach canvases through the event system, which listens to the window from then on.
    EventSystem::Current().AddCanvas(*this);
    if (passId_) return;
    Ref<Canvas> self(this);
    // A canvas inside another draws as part of the outer one.
    passId_ = Renderer::Current().AddOverlayPass(
        sortingOrder,
        [self](SDL_Renderer* r) {
            // Checked at each draw, so a canvas moved under another stops drawing by itself
            // without being registered again.
            if (Canvas* c = self.Get(); c && c->IsRootCanvas()) CanvasPainter::Paint(*c, r);
        },
        [self] {
            Canvas* c = self.Get();
            return c && c->IsRootCanvas() && CanvasPainter::CoversScreen(*c);
        });
}

void Canvas::OnDisable() {
    if (auto* events = Engine::Current().TryService<EventSystem>()) events->RemoveCanvas(*this);
    if (!passId_) return;
    if (auto* renderer = Engine::Current().TryService<Renderer>()) renderer->RemoveOverlayPass(passId_);
    passId_ = 0;
}

// Repeating OnDisable does no harm: passId_ is already 0 and RemoveCanvas finds nothing left to
// erase.
void Canvas::OnDestroy() { OnDisable(); }

}  // namespace engine
