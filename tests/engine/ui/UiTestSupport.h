#pragma once
// Builders for interface trees in tests: a canvas on a screen of a given size, and elements placed
// by anchors, pivot, position and size.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

inline void SetScreen(int width, int height) { engine::Renderer::Current().SetOutputSize(width, height); }

inline engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0, bool scaled = false) {
    auto& g = engine::GameObject::Create(name);
    g.AddComponent<engine::RectTransform>();
    if (scaled) g.AddComponent<engine::CanvasScaler>();
    auto& c = g.AddComponent<engine::Canvas>();
    c.SetSortingOrder(sortingOrder);
    return g;
}

struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0}, size{100, 100};
};

inline engine::GameObject& MakeElement(const std::string& name, engine::GameObject& parent, const Placement& p) {
    auto& g = engine::GameObject::Create(name, &parent.GetTransform());
    auto& rt = g.AddComponent<engine::RectTransform>();
    rt.anchorMin = p.anchorMin;
    rt.anchorMax = p.anchorMax;
    rt.pivot = p.pivot;
    rt.anchoredPosition = p.position;
    rt.sizeDelta = p.size;
    return g;
}

// An element with an image that catches touches, centred at `center` (parent units from its middle).
inline engine::GameObject& MakeImage(const std::string& name, engine::GameObject& parent, engine::Vector2 center,
                                     engine::Vector2 size, engine::Color color = engine::Color::White()) {
    auto& g = MakeElement(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, center, size});
    g.AddComponent<engine::Image>().color = color;
    return g;
}

// Writes every pointer call it gets, as "name:down" etc., into a shared list.
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const engine::PointerEventData&) override { log_.push_back(GetGameObject().name + ":down"); }
    void OnPointerUp(const engine::PointerEventData&) override { log_.push_back(GetGameObject().name + ":up"); }
    void OnPointerClick(const engine::PointerEventData&) override { log_.push_back(GetGameObject().name + ":click"); }

private:
    std::vector<std::string>& log_;
};

}  // namespace ui_test
