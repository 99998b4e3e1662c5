#pragma once
// Pointer input for the interface: casts a screen point into the canvases and delivers presses,
// releases, clicks and drags to the elements under it. The mouse and touch events of the window
// arrive here; scripted input calls PointerDown/PointerMove/PointerUp, the same path.
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHit.h"

namespace engine {

class Canvas;
class Window;

class EventSystem final : public EngineService {
public:
    static constexpr int kMousePointerId = -1;

    explicit EventSystem(Engine& engine);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current engine's event system, created on first use.
    static EventSystem& Current();

    // Every element that catches touches at the screen point, topmost first: higher canvas
    // sorting order first, then later in the hierarchy first.
    std::vector<PointerHit> PointerCast(Vector2 screenPosition) const;
    // Whether the last known pointer position is over an element that catches touches.
    bool IsPointerOverInterface() const;
    // The last position any pointer reported.
    Vector2 PointerPosition() const { return lastPosition_; }
    bool IsPointerDown(int pointerId) const;

    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);

    // A window event (mouse buttons and motion, fingers); other events are ignored.
    void HandleEvent(const SDL_Event& event);

    // Canvases take touches in the order they draw: kept in the order they were enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    struct Press {
        PointerEventData data;
        Ref<GameObject> pressTarget;  // took the press: gets the release, and the click
        Ref<GameObject> dragTarget;
    };
    std::vector<Canvas*> CanvasesTopFirst() const;
    Vector2 WindowToScreen(float x, float y) const;
    int FingerPointer(SDL_FingerID finger, bool create);

    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Press> presses_;
    std::map<SDL_FingerID, int> fingers_;
    std::vector<Component*> handlers_;  // the handlers of the sends under way
    Vector2 lastPosition_{};
    Window* window_ = nullptr;
    int listenerId_ = 0;
};

}  // namespace engine
