#include "engine/ui/CanvasPainter.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiPaintContext.h"

namespace engine {

void CanvasPainter::Paint(Canvas& canvas, SDL_Renderer* renderer) {
    Vector2 screen = Canvas::ScreenSize();
    bool software = Renderer::Current().Software();
    CanvasWalker::Walk(canvas, [&](const CanvasNode& node) {
        if (!node.rect || node.alpha <= 0) return;
        auto* mask = node.object->GetComponent<Mask>();
        if (mask && mask->IsActiveAndEnabled() && !mask->showMaskGraphic) return;
        UiPaintContext context(renderer, node, screen, software);
        for (auto& component : node.object->Components()) {
            auto* g = dynamic_cast<Graphic*>(component.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            try {
                g->Paint(context);
            } catch (const std::exception& ex) {
                Debug::LogError("drawing '" + node.object->name + "' failed: " + ex.what());
            }
        }
    });
}

}  // namespace engine
