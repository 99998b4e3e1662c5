#pragma once
// An orthographic 2D camera. It looks at its transform's x and y (turned by its z rotation); the
// orthographic size is half the view's height in world units, and the width follows the output's
// aspect. Screen points are pixels with the origin at the bottom-left corner and y pointing up;
// their z is the distance in front of the camera (world z minus the camera's z).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Matrix2x3.h"

namespace engine {

class Camera final : public Behaviour {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    ~Camera() override;

    // The first camera that was enabled and still is; null when there is none.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color c) { backgroundColor = c; }

    // The renderer's output, which the view fills.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    // Half the view's width and height in world units.
    Vector2 ViewExtents() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units to the renderer's pixels with y pointing down (what SDL draws in).
    Matrix2x3 WorldToPixels() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix2x3 WorldToView() const;  // world to camera-centred, unrotated world units
    float SafeSize() const;
};

}  // namespace engine
