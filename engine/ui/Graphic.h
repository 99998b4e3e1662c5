#pragma once
// Base of everything an interface tree draws (images, raw images, texts). A graphic needs a
// RectTransform on its object; it catches touches inside its rectangle while `raycastTarget` is
// set, unless an opacity group above lets touches through or a mask above clips the point away.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class UiPaintContext;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void SetColor(Color value) { color = value; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // A colour multiplied in while drawing, without touching `color`: a control's pressed look.
    Color Tint() const { return tint_; }
    void SetTint(Color value) { tint_ = value; }

    RectTransform* GetRectTransform() const;
    // The colour to draw with: colour x tint x the opacity groups' alpha.
    Color DrawColor(float groupAlpha) const;

    virtual void Paint(const UiPaintContext& context) = 0;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
