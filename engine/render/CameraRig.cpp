/*
 * Each late update moves the active virtual camera toward its target, then passes its position
 * through noise and confinement to the main camera. The virtual camera's own transform keeps the
 * plain followed position, so neither shake nor confinement feeds into the next frame's damping.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {
// The share of the remaining distance covered in dt, such that 99 % is covered in `time`.
float DampShare(float time, float dt) {
    if (time <= 0.0f) return 1.0f;
    // The share does not depend on how the time is cut up: with time 1, one step of 0.5 covers 90
    // %, and a second covers 90 % of the remaining 10 %, 99 % in all.
    return 1.0f - std::exp(std::log(0.01f) * dt / time);
}
}  // namespace

CameraRig::CameraRig(Engine& engine) : engine_(engine) {
    hookId_ = engine_.AddPhaseHook(FramePhase::LateUpdate, [this] { Update(Time::DeltaTime()); });
}

CameraRig::~CameraRig() {
    engine_.RemovePhaseHook(hookId_);
}

void CameraRig::Register(VirtualCamera& camera) {
    // Removing first moves a camera that registers again to the end, where Active looks first, and
    // avoids duplicates.
    Unregister(camera);
    cameras_.emplace_back(&camera);
}

void CameraRig::Unregister(VirtualCamera& camera) {
    // References whose camera is gone are dropped along the way.
    std::erase_if(cameras_, [&](const Ref<VirtualCamera>& r) { return r == nullptr || r.Get() == &camera; });
}

VirtualCamera* CameraRig::Active() const {
    for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it)
        if (VirtualCamera* c = it->Get(); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void CameraRig::Update(float dt) {
    VirtualCamera* vc = Active();
    if (!vc) return;
    Transform& t = vc->GetTransform();
    Vector3 p = t.Position();
    if (Transform* target = vc->Follow()) {
        Vector3 goal = target->Position();
        Vector3 next = p;
        // The first update with a target jumps straight to it; damping applies from the next one
        // on.
        if (!vc->placed_) {
            next.x = goal.x;
            next.y = goal.y;
        } else {
            next.x += (goal.x - p.x) * DampShare(vc->damping.x, dt);
            next.y += (goal.y - p.y) * DampShare(vc->damping.y, dt);
        }
        if (!(next == p)) t.SetPosition(next);
        p = next;
        vc->placed_ = true;
    }

    Camera* camera = Camera::Main();
    if (!camera) return;
    // Must come before the confiner runs, as ViewExtents is computed from this size.
    if (vc->orthographicSize > 0.0f) camera->SetOrthographicSize(vc->orthographicSize);
    Vector2 out{p.x, p.y};
    if (CameraNoise* noise = vc->Noise(); noise && noise->Enabled()) {
        noise->Advance(dt);
        out += noise->Offset();
    }
    // Confined last, so that not even the shake shows what lies outside the bounds.
    if (CameraConfiner2D* confiner = vc->Confiner(); confiner && confiner->Enabled())
        out = confiner->Confine(out, camera->ViewExtents());
    vc->output_ = {out.x, out.y, p.z};
    camera->GetTransform().SetPosition(vc->output_);
}

}  // namespace engine
