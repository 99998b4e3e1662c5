/*
 * Places interface elements by recursion: FrameOf climbs from an object to its root canvas, or to
 * the bare screen when there is none, and ComputeFrame then builds each element's frame from its
 * parent's on the way back down. Sizes, bounds and hit tests all derive from that frame. Nothing
 * is stored between calls, so every query repeats the climb and sees the current anchors and
 * transforms.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Min(const Rect& r) { return {r.x, r.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// The z turn of a transform in degrees, read from where it takes the x axis.
float ZDegrees(const Transform& t) {
    Vector3 x = t.LocalRotation() * Vector3::Right();
    return std::atan2(x.y, x.x) * Mathf::Rad2Deg;
}

}  // namespace

// With a parent rectangle of {0, 0, 200, 100} and the default fields, both anchors land on (100,
// 50), so the size is sizeDelta alone, 100 x 100. The pivot sits at (100, 50) and the resulting
// rect is {-50, -50, 100, 100}, relative to that pivot.
RectTransform::Frame RectTransform::ComputeFrame(const Frame& parent) const {
    Vector2 parentMin = Min(parent.rect);
    Vector2 parentSize{parent.rect.width, parent.rect.height};
    Vector2 aMin = parentMin + Mul(anchorMin, parentSize);
    Vector2 aMax = parentMin + Mul(anchorMax, parentSize);
    Vector2 size = aMax - aMin + sizeDelta;
    Vector2 pivotPos = aMin + Mul(aMax - aMin, pivot) + anchoredPosition;

    const Transform& t = GetTransform();
    Vector3 s = t.LocalScale();
    // The rightmost factor applies first: scale, then turn, then move. Since the local origin is
    // the pivot, scaling and turning leave it in place.
    Matrix2x3 local = Matrix2x3::Translation(pivotPos) * Matrix2x3::Rotation(ZDegrees(t)) * Matrix2x3::Scale({s.x, s.y});
    Frame f;
    f.toScreen = parent.toScreen * local;
    f.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    return f;
}

RectTransform::Frame RectTransform::FrameOf(const GameObject* object) {
    if (!object) {
        Vector2 screen = Canvas::ScreenSize();
        return {Matrix2x3{}, {0, 0, screen.x, screen.y}};
    }
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return canvas->CanvasFrame();
    if (auto* rt = object->GetComponent<RectTransform>()) return rt->ComputeFrame(FrameOf(object->ParentObject()));
    // An object that is neither element nor root canvas passes its parent's frame through
    // unchanged, so its own Transform has no effect on the children.
    return FrameOf(object->ParentObject());
}

Rect RectTransform::LocalRect() const { return FrameOf(&GetGameObject()).rect; }

Matrix2x3 RectTransform::LocalToScreen() const { return FrameOf(&GetGameObject()).toScreen; }

Rect RectTransform::ScreenRect() const {
    Frame f = FrameOf(&GetGameObject());
    const Rect& r = f.rect;
    Vector2 corners[4] = {f.toScreen.Apply({r.x, r.y}), f.toScreen.Apply({r.xMax(), r.y}),
                          f.toScreen.Apply({r.x, r.yMax()}), f.toScreen.Apply({r.xMax(), r.yMax()})};
    return Rect::Enclosing(corners);
}

Vector2 RectTransform::ScreenCenter() const {
    Frame f = FrameOf(&GetGameObject());
    return f.toScreen.Apply(f.rect.Center());
}

Vector3 RectTransform::WorldPosition() const {
    Vector2 p = LocalToScreen().Apply({0, 0});
    return {p.x, p.y, 0};
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    Matrix2x3 m = LocalToScreen();
    // A scale of zero on either axis makes the matrix impossible to invert; `local` is then left
    // untouched.
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

bool RectTransform::Frame::Contains(Vector2 screen) const {
    if (std::fabs(toScreen.Determinant()) < 1e-12f) return false;
    Vector2 p = toScreen.Inverse().Apply(screen);
    return p.x >= rect.x && p.x <= rect.xMax() && p.y >= rect.y && p.y <= rect.yMax();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const { return FrameOf(&GetGameObject()).Contains(screen); }

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The climb does not stop at the first canvas: a later find overwrites an earlier one, which
    // leaves the outermost.
    for (const GameObject* g = &GetGameObject(); g; g = g->ParentObject())
        if (auto* c = g->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace engine
