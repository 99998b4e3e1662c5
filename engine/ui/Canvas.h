#pragma once
// The root of an interface tree, drawn over the world in screen space. Canvases draw in their
// sortingOrder (higher on top; equal orders in the order they were enabled) and take touches in
// the same order. A CanvasScaler on the same object sets the scale from screen pixels to canvas
// units; the canvas's rectangle always covers the whole screen. A canvas below another canvas is
// an ordinary element of the outer one.
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas final : public Behaviour {
public:
    int sortingOrder = 0;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // True when no canvas is above this one.
    bool IsRootCanvas() const;
    // The canvas's placement: its rectangle is the screen divided by the scale factor.
    RectTransform::Frame CanvasFrame() const;

    // The drawable size in pixels (the renderer's output).
    static Vector2 ScreenSize();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int passId_ = 0;
};

}  // namespace engine
