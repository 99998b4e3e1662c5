/*
 * Converts between world space, screen points and SDL pixels, and keeps the process-local list of
 * enabled cameras from which the main one is picked. The conversions share one view matrix and one
 * scale, the output height divided by twice the guarded orthographic size, so a change to either
 * must reach all of them to keep drawing and picking aligned.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
ProcessLocal<std::vector<Camera*>> enabledCameras;
}

Camera::~Camera() {
    std::erase(enabledCameras.Value(), this);
}

void Camera::OnEnable() {
    Renderer::Current();  // a scene with a camera is drawn from its first frame
    auto& list = enabledCameras.Value();
    // The list is in order of enabling and Main takes its front, so a camera switched off and on
    // again goes behind the others. The search keeps a repeated call from adding it twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras.Value(), this);
}

Camera* Camera::Main() {
    auto& list = enabledCameras.Value();
    return list.empty() ? nullptr : list.front();
}

int Camera::PixelWidth() const {
    return Renderer::Current().Width();
}
int Camera::PixelHeight() const {
    return Renderer::Current().Height();
}

// An output without height gives 1 instead of dividing by zero.
float Camera::Aspect() const {
    SDL_Point size = Renderer::Current().OutputSize();
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

// A size of 0 or less would fold the view to a point; keep it invertible.
float Camera::SafeSize() const {
    return std::max(orthographicSize, 1e-4f);
}

Vector2 Camera::ViewExtents() const {
    return {SafeSize() * Aspect(), SafeSize()};
}

// The translation is applied first, so the world turns about the camera's position and not about
// the origin. The angle is negated because the world turns opposite to the camera.
Matrix2x3 Camera::WorldToView() const {
    const Transform& t = GetTransform();
    Vector3 p = t.Position();
    return Matrix2x3::Rotation(-t.EulerAngles().z) * Matrix2x3::Translation({-p.x, -p.y});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    SDL_Point size = Renderer::Current().OutputSize();
    // With size 5 and an output 1000 pixels high this is 100 pixels per unit, so a point 2 units
    // above the camera gets y = 200 + 500 = 700; WorldToPixels gives 300 for it.
    float pixelsPerUnit = static_cast<float>(size.y) / (2.0f * SafeSize());
    Vector2 v = WorldToView().Apply({world.x, world.y});
    return {v.x * pixelsPerUnit + static_cast<float>(size.x) * 0.5f,
            v.y * pixelsPerUnit + static_cast<float>(size.y) * 0.5f, world.z - GetTransform().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    SDL_Point size = Renderer::Current().OutputSize();
    float unitsPerPixel = (2.0f * SafeSize()) / static_cast<float>(std::max(size.y, 1));
    Vector2 v{(screen.x - static_cast<float>(size.x) * 0.5f) * unitsPerPixel,
              (screen.y - static_cast<float>(size.y) * 0.5f) * unitsPerPixel};
    Vector2 w = WorldToView().Inverse().Apply(v);
    return {w.x, w.y, GetTransform().Position().z + screen.z};
}

Matrix2x3 Camera::WorldToPixels() const {
    SDL_Point size = Renderer::Current().OutputSize();
    float pixelsPerUnit = static_cast<float>(size.y) / (2.0f * SafeSize());
    // Screen y grows upward; SDL's grows downward.
    Matrix2x3 toPixels{pixelsPerUnit,
                       0,
                       0,
                       -pixelsPerUnit,
                       static_cast<float>(size.x) * 0.5f,
                       static_cast<float>(size.y) * 0.5f};
    return toPixels * WorldToView();
}

}  // namespace engine
