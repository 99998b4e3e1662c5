#pragma once
// The on-screen joystick: an interface element whose rectangle is the area a finger drags in.
// A press inside the area (it needs a graphic that catches touches, such as its background image)
// and every drag after it set the direction: the offset from the area's centre divided by the
// area's half size, shortened to length 1 when longer, and zero inside the dead zone. The handle
// follows the finger up to the edge. With no finger down, the arrow keys and WASD drive the same
// direction (each axis -1, 0 or 1).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

class Joystick final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    Ref<RectTransform> handle;  // optional; anchored at the area's centre
    float deadZone = 0.1f;      // a length below this reads as no direction
    float handleRange = 1.0f;   // how far the handle travels, in half sizes of the area

    // Each axis in -1..1.
    Vector2 Direction() const;
    // The finger's direction alone; zero while no finger is down.
    Vector2 PointerDirection() const { return pointerDirection_; }
    bool IsDragging() const { return dragging_; }
    // Where a finger would go for a direction: the screen point at centre + direction x half size.
    Vector2 ScreenPointFor(Vector2 direction) const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Follow(Vector2 screen);
    void Reset();
    static Vector2 KeyDirection();

    Vector2 pointerDirection_{};
    bool dragging_ = false;
    int pointerId_ = 0;
};

}  // namespace engine
