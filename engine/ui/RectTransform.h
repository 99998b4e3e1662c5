#pragma once
// Layout of an interface element inside its parent's rectangle: anchors, pivot, anchored position
// and size delta. It sits next to the object's Transform, whose local scale and z rotation apply
// about the pivot; the Transform's position is not used for interface elements.
//
// Units: an element's local units are canvas units (screen pixels divided by the canvas scale).
// Screen positions are pixels with the origin at the bottom-left corner and y pointing up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Matrix2x3.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    // Designer values. Fractions of the parent's rectangle, 0 = left/bottom, 1 = right/top.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};          // fraction of this element's own rectangle
    Vector2 anchoredPosition{0, 0};     // pivot offset from the anchors' reference point
    Vector2 sizeDelta{100, 100};        // size beyond the distance between the anchors

    void SetAnchoredPosition(Vector2 p) { anchoredPosition = p; }
    void SetSizeDelta(Vector2 s) { sizeDelta = s; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
    void SetPivot(Vector2 p) { pivot = p; }

    // The element's rectangle in its own units, relative to its pivot (x, y: the lower-left corner).
    Rect LocalRect() const;
    Vector2 Size() const { Rect r = LocalRect(); return {r.width, r.height}; }
    // From local units to screen pixels.
    Matrix2x3 LocalToScreen() const;
    // Axis-aligned screen bounds of the four corners.
    Rect ScreenRect() const;
    Vector2 ScreenCenter() const;
    // The pivot in screen pixels: the element's world position on a screen-space canvas.
    Vector3 WorldPosition() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // False when the element is scaled to nothing.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    // The outermost canvas above (or on) this element; null when there is none.
    Canvas* RootCanvas() const;

    // The placement of an element given its parent's placement: what every query above is built on.
    struct Frame {
        Matrix2x3 toScreen;
        Rect rect;
        // Whether a screen point lies inside the rectangle (edges included).
        bool Contains(Vector2 screen) const;
    };
    Frame ComputeFrame(const Frame& parent) const;
    // The placement of an object's rectangle, whether it is an element, a canvas or neither.
    static Frame FrameOf(const GameObject* object);
};

}  // namespace engine
