/*
 * Times whole engine frames over a grid of 2000 sprites that share two small generated textures.
 * The scene is built once before the loop; each iteration then changes the moving sprites and runs
 * one frame, so the figure includes those changes and the rest of the frame's work as well as the
 * drawing.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

// Every pixel gets the same colour, and Apply follows the last SetPixel, before the sprite is made
// from the texture.
std::shared_ptr<engine::Sprite> Square(engine::Color c) {
    auto texture = std::make_shared<engine::Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, c);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 32);
}

// One headless frame drawing 2000 sprites of two textures in mixed sorting orders, a fifth of them
// changing every frame. Argument 1: every sprite turned (the software rasteriser's slow path);
// 0: upright sprites, which SDL draws as rectangle copies.
void BM_RenderTwoThousandSprites(benchmark::State& state) {
    const bool turned = state.range(0) != 0;
    engine::Engine e;
    engine::Renderer::Current().SetOutputSize(1280, 720);
    auto& cam = engine::GameObject::Create("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().orthographicSize = 5;
    auto a = Square({1, 0.5f, 0.2f, 1}), b = Square({0.2f, 0.6f, 1, 0.8f});
    std::vector<engine::Transform*> moving;
    for (int i = 0; i < 2000; ++i) {
        auto& go = engine::GameObject::Create("Sprite");
        // Fifty columns by forty rows: sprite 51 is column 1, row 1, at (-8.15, -4.55).
        go.GetTransform().SetLocalPosition(
            {static_cast<float>(i % 50) * 0.35f - 8.5f, static_cast<float>(i / 50) * 0.25f - 4.8f, 0});
        if (turned) go.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 7 % 360)});
        auto& r = go.AddComponent<engine::SpriteRenderer>();
        // Two of every three sprites use the first texture, so neighbours in creation order often
        // differ in texture as well as in sorting order.
        r.sprite = i % 3 ? a : b;
        r.sortingOrder = i % 5;
        // The same i % 5 picks the sorting order, so all 400 changing sprites have order 0.
        if (i % 5 == 0) moving.push_back(&go.GetTransform());
    }
    float step = 0;
    for (auto _ : state) {
        step += 1.0f;
        for (auto* t : moving) {
            // Each case changes what keeps it on its own path: upright sprites are only stretched,
            // never rotated.
            if (turned)
                t->SetLocalEulerAngles({0, 0, step});
            else
                t->SetLocalScale({1.0f + 0.001f * step, 1, 1});
        }
        e.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_RenderTwoThousandSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
