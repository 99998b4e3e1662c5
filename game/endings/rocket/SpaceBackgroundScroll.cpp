/*
 * Builds up two texture offsets frame by frame and hands them to the material fetched in Start.
 */
#include "game/endings/rocket/SpaceBackgroundScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void SpaceBackgroundScroll::Start() {
    if (engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>()) mat = renderer->GetMaterial();
}

void SpaceBackgroundScroll::Update() {
    const float dt = engine::Time::DeltaTime();
    // At a speed of 0.5, one second adds 0.05.
    offset_Y += dt * scrollSpeed_Y / 10.0f;
    offset_X += dt * scrollSpeed_X / 10.0f;
    if (mat) mat->SetTextureOffset("_MainTex", {offset_X, offset_Y});
}
