#pragma once
// A small headless stage for drawing tests: a 160x90 offscreen output and a camera at the origin
// showing 16 x 9 world units (10 pixels per unit).
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace rendertest {

using engine::Color;
using engine::FramePixels;
using engine::Vector2;

inline engine::Camera& MakeStage(Color background = {0, 0, 0, 1}) {
    engine::Renderer::Current().SetOutputSize(160, 90);
    auto& go = engine::GameObject::Create("Main Camera");
    go.GetTransform().SetPosition({0, 0, -10});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.orthographicSize = 4.5f;
    camera.backgroundColor = background;
    return camera;
}

// A texture of columns of the given colours (point filtered), made into a sprite one unit high
// and one unit per column wide, pivot at its centre.
inline std::shared_ptr<engine::Sprite> ColumnsSprite(const std::vector<Color>& columns,
                                                     int pixelsPerColumn = 8) {
    int w = static_cast<int>(columns.size()) * pixelsPerColumn, h = pixelsPerColumn;
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->filterMode = engine::FilterMode::Point;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y, columns[static_cast<size_t>(x / pixelsPerColumn)]);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                  static_cast<float>(pixelsPerColumn));
}

inline std::shared_ptr<engine::Sprite> WhiteSprite() {
    return ColumnsSprite({Color::White()});
}

inline engine::SpriteRenderer& AddSprite(const char* name, std::shared_ptr<engine::Sprite> sprite, Vector2 at,
                                         Color color = Color::White(), engine::Transform* parent = nullptr) {
    auto& go = engine::GameObject::Create(name, parent);
    go.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.color = color;
    return r;
}

// The grabbed pixel under a world point.
inline FramePixels::Pixel PixelAt(const FramePixels& frame, Vector2 world) {
    engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return frame.At(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(frame.height - s.y)));
}

inline FramePixels::Pixel Rgb(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

}  // namespace rendertest
