/*
 * BuildBusyScene is the entry point and adds to whichever scene is active, so the caller switches
 * scenes first. Its sprites are painted in code by BlockSprite, and its interface parts are placed
 * by AddElement. Once built, the scene keeps itself moving: each Swing turns the parts of its own
 * character, and the fountains emit without further calls.
 */
#pragma once
// A game scene in play, built in code: characters of turned parts that swing every frame, particle
// fountains, interface texts and an on-screen joystick. Shared by the allocation tests and the
// drawing benchmarks.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace perf_test {

// Turns every part of its character a little each frame, as a walk cycle would.
class Swing : public engine::Behaviour {
public:
    // Not owned: these point at the transforms of child objects, which must live as long as this
    // component is updated.
    std::vector<engine::Transform*> parts;
    float angle = 0;

protected:
    void Update() override {
        // The step is per frame and not per second, so a given number of frames gives the same
        // pose at any frame rate.
        angle += 3.0f;
        // Parts are spread 40 degrees apart: on the first update part 0 is set to 3, part 1 to 43
        // and part 5 to 203.
        for (size_t i = 0; i < parts.size(); ++i)
            parts[i]->SetLocalEulerAngles({0, 0, angle + static_cast<float>(i) * 40.0f});
    }
};

inline std::shared_ptr<engine::Sprite> BlockSprite(int width, int height, engine::Color color) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // An outline a few texels wide, so every renderer's sampling shows it.
            constexpr int kOutline = 3;
            // With a width of 64, columns 0 to 2 and 61 to 63 are black, and rows likewise.
            bool edge = x < kOutline || y < kOutline || x >= width - kOutline || y >= height - kOutline;
            texture->SetPixel(x, y, edge ? engine::Color{0, 0, 0, 1} : color);
        }
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                  {0.5f, 0.5f}, 64);
}

inline engine::RectTransform& AddElement(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                         engine::Vector2 size) {
    auto& g = engine::GameObject::Create(name, &parent);
    auto& rt = g.AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the element does not stretch with its parent and
    // sizeDelta is its full size.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    return rt;
}

// The scene, added to the active scene: a camera, `characters` characters of six turned 64x128
// parts, two particle fountains, and a canvas with a score, a hint and a joystick.
inline void BuildBusyScene(int characters) {
    auto& cam = engine::GameObject::Create("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = {0.2f, 0.3f, 0.45f, 1};

    // Two sprites are made once and shared by all characters, so more characters add objects but
    // no textures.
    auto body = BlockSprite(64, 128, {0.9f, 0.6f, 0.3f, 1});
    auto limb = BlockSprite(32, 96, {0.3f, 0.6f, 0.9f, 1});
    for (int c = 0; c < characters; ++c) {
        auto& root = engine::GameObject::Create("Character");
        // Characters stand ten to a row, filled from the lower left. Number 0 is at (-7.6, -3.8);
        // number 13 is in column 3 of row 1, at (3 * 1.7 - 7.6, 1.9 - 3.8) = (-2.5, -1.9).
        root.GetTransform().SetLocalPosition(
            {static_cast<float>(c % 10) * 1.7f - 7.6f, static_cast<float>(c / 10) * 1.9f - 3.8f, 0});
        auto& swing = root.AddComponent<Swing>();
        for (int p = 0; p < 6; ++p) {
            auto& part = engine::GameObject::Create("Part", &root.GetTransform());
            // Six parts form two rows of three: part 4 has column 1 and row 1, which puts it at
            // (0, 0.5). They lie closer together than their sprites are wide, so they overlap.
            part.GetTransform().SetLocalPosition({static_cast<float>(p % 3) * 0.2f - 0.2f, static_cast<float>(p / 3) * 0.5f, 0});
            auto& r = part.AddComponent<engine::SpriteRenderer>();
            // Only part 0 takes the body; the other five share the limb. The sorting orders 0 to 5
            // keep the overlapping parts in a fixed order.
            r.sprite = p == 0 ? body : limb;
            r.sortingOrder = p;
            swing.parts.push_back(&part.GetTransform());
        }
    }
    for (float x : {-4.0f, 4.0f}) {
        auto& fx = engine::GameObject::Create("Fountain");
        fx.GetTransform().SetLocalPosition({x, -4, 0});
        auto& ps = fx.AddComponent<engine::ParticleSystem>();
        // At 60 particles a second, each living one second, a fountain levels off at about 60 live
        // particles after its first second.
        ps.rateOverTime = 60;
        ps.startLifetime = engine::FloatRange{1.0f};
        ps.startSpeed = engine::FloatRange{4.0f};
        ps.startSize = engine::FloatRange{0.3f};
        ps.colorOverLifetime = true;
        ps.colorStart = {1, 1, 0.6f, 1};
        // The end colour has alpha 0, so particles fade out instead of vanishing at full strength.
        ps.colorEnd = {1, 0.3f, 0, 0};
        // Above the 0 to 5 of the character parts, so the fountains are drawn over them.
        ps.sortingOrder = 10;
    }

    auto& ui = engine::GameObject::Create("Canvas");
    ui.AddComponent<engine::RectTransform>();
    auto& scaler = ui.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {1920, 1080};
    ui.AddComponent<engine::Canvas>();
    auto& score = AddElement("Score", ui.GetTransform(), {0.5f, 0.94f}, {800, 100});
    auto& scoreText = score.GetGameObject().AddComponent<engine::Text>();
    scoreText.text = "SCORE 12840";
    scoreText.fontSize = 64;
    scoreText.alignment = engine::TextAlignment::MiddleCenter;
    auto& hint = AddElement("Hint", ui.GetTransform(), {0.5f, 0.06f}, {1200, 80});
    auto& hintText = hint.GetGameObject().AddComponent<engine::Text>();
    hintText.text = "drag the stick to run, release to stop";
    hintText.fontSize = 36;
    hintText.alignment = engine::TextAlignment::MiddleCenter;

    auto& area = AddElement("Joystick", ui.GetTransform(), {0.12f, 0.2f}, {300, 300});
    area.GetGameObject().AddComponent<engine::Image>().color = {1, 1, 1, 0.3f};
    // The knob is a child of the joystick's area and is anchored at its centre, so it rests in the
    // middle and goes wherever the area goes.
    auto& knob = AddElement("Handle", area.GetGameObject().GetTransform(), {0.5f, 0.5f}, {120, 120});
    knob.GetGameObject().AddComponent<engine::Image>().color = {1, 1, 1, 0.8f};
    auto& stick = area.GetGameObject().AddComponent<engine::Joystick>();
    // The stick sits on the area and is given the knob to move, so both elements must exist by
    // now.
    stick.handle = engine::Ref<engine::RectTransform>(&knob);
}

}  // namespace perf_test
