#pragma once
// Screen rectangles of what is drawn over the play: the on-screen controls and the banner strip.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game_testing {

struct Cover {
    std::string path;
    engine::Rect rect;
};

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Every drawn element under `root`, shown or hidden (a hidden button may show later).
inline void CollectCovers(engine::GameObject& root, std::vector<Cover>& out) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (rect && root.GetComponent<engine::Graphic>()) out.push_back({root.Path(), rect->ScreenRect()});
    engine::Transform& t = root.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) CollectCovers(t.GetChild(i)->GetGameObject(), out);
}

// The screen rectangle of a figure standing at `feet`, `width` wide and `height` tall (world units).
inline engine::Rect FigureOnScreen(engine::Vector3 feet, float width, float height) {
    engine::Camera* camera = engine::Camera::Main();
    engine::Vector3 a = camera->WorldToScreenPoint({feet.x - width / 2, feet.y, 0});
    engine::Vector3 b = camera->WorldToScreenPoint({feet.x + width / 2, feet.y + height, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace game_testing
