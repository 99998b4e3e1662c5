#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

// Whether the component is a handler of the kind that is enabled (a disabled behaviour gets nothing).
template <class H>
H* EnabledHandler(Component* c) {
    auto* h = dynamic_cast<H*>(c);
    if (!h) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) return nullptr;
    return h;
}

// The first object from `from` up to the root that has a handler of the kind.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* g = from; g; g = g->ParentObject())
        for (const auto& c : g->Components())
            if (EnabledHandler<H>(c.get())) return g;
    return nullptr;
}

// Calls every handler of the kind on the object; one that throws is logged and the rest still run.
// The handlers are listed before the first runs (a handler may add components) in `listed`, whose
// room is kept; a send that a handler sets off lists its own after them.
template <class H, class F>
void Send(GameObject& g, const char* what, std::vector<Component*>& listed, F call) {
    const size_t first = listed.size();
    for (const auto& c : g.Components())
        if (EnabledHandler<H>(c.get())) listed.push_back(c.get());
    const size_t end = listed.size();
    for (size_t i = first; i < end; ++i) {
        try {
            call(*dynamic_cast<H*>(listed[i]));
        } catch (const std::exception& ex) {
            Debug::LogError(std::string(what) + " handler on '" + g.name + "' failed: " + ex.what());
        }
    }
    listed.resize(first);
}

}  // namespace

EventSystem::EventSystem(Engine& /*engine*/) {
    window_ = Window::Current();
    if (window_) listenerId_ = window_->AddEventListener([this](const SDL_Event& e) { HandleEvent(e); });
}

EventSystem::~EventSystem() {
    // The window may have gone first; then it took its listeners with it.
    if (window_ && Window::Current() == window_) window_->RemoveEventListener(listenerId_);
}

EventSystem& EventSystem::Current() { return Engine::Current().Service<EventSystem>(); }

void EventSystem::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    canvases_.emplace_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c == nullptr || c.Get() == &canvas; });
}

std::vector<Canvas*> EventSystem::CanvasesTopFirst() const {
    std::vector<Canvas*> out;
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (Canvas* c = it->Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    // Reversed first, so among equal orders the canvas enabled later (drawn later) comes first.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return out;
}

std::vector<PointerHit> EventSystem::PointerCast(Vector2 p) const {
    std::vector<PointerHit> hits;
    for (Canvas* canvas : CanvasesTopFirst()) {
        std::vector<PointerHit> inCanvas;
        CanvasWalker::Walk(*canvas, [&](const CanvasNode& n) {
            if (!n.rect || !n.blocksRaycasts || !n.frame.Contains(p)) return;
            for (const auto& m : *n.masks)
                if (!m.Contains(p)) return;
            for (const auto& c : n.object->Components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
                inCanvas.push_back({Ref<GameObject>(n.object), Ref<Graphic>(g), Ref<Canvas>(canvas), canvas->sortingOrder, p});
                break;
            }
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

bool EventSystem::IsPointerOverInterface() const { return !PointerCast(lastPosition_).empty(); }

bool EventSystem::IsPointerDown(int pointerId) const { return presses_.count(pointerId) != 0; }

void EventSystem::PointerDown(int pointerId, Vector2 pos) {
    if (presses_.count(pointerId)) PointerUp(pointerId, pos);
    lastPosition_ = pos;
    Press press;
    press.data = {pointerId, pos, pos, {}};
    auto hits = PointerCast(pos);
    if (!hits.empty()) {
        GameObject* top = hits.front().gameObject.Get();
        GameObject* target = FindHandler<IPointerDownHandler>(top);
        if (!target) target = FindHandler<IPointerClickHandler>(top);
        press.pressTarget = target;
        press.dragTarget = FindHandler<IDragHandler>(top);
    }
    presses_[pointerId] = press;
    // Sent after the press is recorded, so a handler that asks IsPointerDown sees it.
    if (GameObject* t = press.pressTarget.Get())
        Send<IPointerDownHandler>(*t, "pointer down", handlers_, [&](IPointerDownHandler& h) { h.OnPointerDown(press.data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 pos) {
    lastPosition_ = pos;
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    Press& press = it->second;
    Vector2 delta = pos - press.data.position;
    if (delta == Vector2{}) return;
    press.data.delta = delta;
    press.data.position = pos;
    PointerEventData data = press.data;  // a handler may end this press
    if (GameObject* d = press.dragTarget.Get())
        Send<IDragHandler>(*d, "drag", handlers_, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 pos) {
    PointerMove(pointerId, pos);
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    Press press = it->second;
    presses_.erase(it);
    press.data.delta = {};
    GameObject* target = press.pressTarget.Get();
    if (!target) return;
    auto hits = PointerCast(pos);
    GameObject* clickHandler = hits.empty() ? nullptr : FindHandler<IPointerClickHandler>(hits.front().gameObject.Get());
    Ref<GameObject> targetRef = press.pressTarget;
    Send<IPointerUpHandler>(*target, "pointer up", handlers_, [&](IPointerUpHandler& h) { h.OnPointerUp(press.data); });
    if (clickHandler == target && targetRef.Get())
        Send<IPointerClickHandler>(*target, "pointer click", handlers_, [&](IPointerClickHandler& h) { h.OnPointerClick(press.data); });
}

Vector2 EventSystem::WindowToScreen(float x, float y) const {
    Vector2 screen = Canvas::ScreenSize();
    if (window_ && Window::Current() == window_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->Native(), &w, &h);
        // Window points and drawable pixels differ on high-density displays.
        if (w > 0 && h > 0) return {x * screen.x / static_cast<float>(w), screen.y - y * screen.y / static_cast<float>(h)};
    }
    return {x, screen.y - y};
}

int EventSystem::FingerPointer(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -2;
    int id = 0;
    auto taken = [&](int candidate) {
        return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == candidate; });
    };
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void EventSystem::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as mouse events; the finger events below handle them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Vector2 p = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(kMousePointerId, p);
            else
                PointerUp(kMousePointerId, p);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            PointerMove(kMousePointerId, WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Where the mouse is also reported as a finger, the mouse events above carry it.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            Vector2 screen = Canvas::ScreenSize();
            Vector2 p{e.tfinger.x * screen.x, (1.0f - e.tfinger.y) * screen.y};
            int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id == -2) return;
            if (e.type == SDL_FINGERDOWN) {
                PointerDown(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                PointerMove(id, p);
            } else {
                fingers_.erase(e.tfinger.fingerId);
                PointerUp(id, p);
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
