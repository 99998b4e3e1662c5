/*
 * LateUpdate first sets the group's opacity from the covering objects, then projects the target to
 * screen pixels and converts them to canvas units. The opacity comes before the early returns, so
 * it is updated even without a camera or target.
 */
#include "game/foundation/decorations/WorldAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void WorldAnchor::LateUpdate() {
    engine::Camera* camera = engine::Camera::Main();
    auto* rect = GetComponent<engine::RectTransform>();
    if (auto* group = GetComponent<engine::OpacityGroup>()) {
        bool covered = false;
        // A null entry counts as not covering, and an empty list leaves the element visible.
        for (const auto& cover : coveredBy) covered = covered || (cover != nullptr && cover->ActiveInHierarchy());
        group->SetAlpha(covered ? 0.0f : 1.0f);
    }
    if (!camera || !rect || target == nullptr) return;
    engine::Canvas* canvas = rect->RootCanvas();
    auto* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    // Without a canvas rectangle, units are pixels and the factor below is 1.
    const engine::Vector2 units = canvasRect ? canvasRect->Size() : screen;
    if (screen.x <= 0 || units.x <= 0) return;
    const engine::Vector3 p = camera->WorldToScreenPoint(target->Position() + offset);
    // Taken from the widths and used for both axes: a 1920-unit canvas on a 960-pixel screen gives
    // 2, so pixel (100, 50) becomes (200, 100).
    const float perPixel = units.x / screen.x;
    rect->SetAnchoredPosition({p.x * perPixel, p.y * perPixel});
}
