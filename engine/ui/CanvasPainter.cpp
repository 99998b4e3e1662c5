/*
 * Draws a canvas by walking its tree and giving each enabled graphic a context built for its
 * object. CoversScreen walks the same tree with the same tests for rect, alpha and enabled state,
 * so the graphic it judges is the one Paint would reach first.
 */
#include "engine/ui/CanvasPainter.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiPaintContext.h"

namespace engine {

void CanvasPainter::Paint(Canvas& canvas, SDL_Renderer* renderer) {
    Vector2 screen = Canvas::ScreenSize();
    bool software = Renderer::Current().Software();
    CanvasWalker::Walk(canvas, [&](const CanvasNode& node) {
        if (!node.rect || node.alpha <= 0) return;
        auto* mask = node.object->GetComponent<Mask>();
        // Hides only the mask object's own graphics. Its children are still visited, because the
        // walker applies the mask whatever this callback does.
        if (mask && mask->IsActiveAndEnabled() && !mask->showMaskGraphic) return;
        UiPaintContext context(renderer, node, screen, software);
        for (auto& component : node.object->Components()) {
            auto* g = dynamic_cast<Graphic*>(component.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            // Caught per graphic, so one that throws is logged under its object's name and the
            // rest of the canvas still draws.
            try {
                g->Paint(context);
            } catch (const std::exception& ex) {
                Debug::LogError("drawing '" + node.object->name + "' failed: " + ex.what());
            }
        }
    });
}

}  // namespace engine

namespace engine {

bool CanvasPainter::CoversScreen(Canvas& canvas) {
    Vector2 screen = Canvas::ScreenSize();
    bool software = Renderer::Current().Software();
    // The walk cannot be stopped early, so once decided is set the remaining visits return at
    // once.
    bool decided = false, covers = false;
    CanvasWalker::Walk(canvas, [&](const CanvasNode& node) {
        if (decided || !node.rect || node.alpha <= 0) return;
        for (auto& component : node.object->Components()) {
            auto* g = dynamic_cast<Graphic*>(component.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            // The first graphic drawn decides; a hidden mask graphic is not simple enough to tell.
            decided = true;
            auto* mask = node.object->GetComponent<Mask>();
            auto* image = dynamic_cast<Image*>(g);
            if (image && !(mask && mask->IsActiveAndEnabled())) {
                // The context has no renderer here, so PaintsScreenOpaquely must answer without
                // drawing.
                UiPaintContext context(nullptr, node, screen, software);
                covers = image->PaintsScreenOpaquely(context);
            }
            return;
        }
    });
    // Still false when no graphic was found or the first one was not an Image.
    return covers;
}

}  // namespace engine
