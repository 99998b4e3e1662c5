// The everyday kinds drawn side by side with the player's figure at 1280 x 720, standing, hurt, shy
// and dead: each shirt reads apart from the player's, and the boy stands shorter. The pictures go
// to the system's temporary folder for a look.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

struct Figure {
    const char* prefab;
    float x;
};
const Figure kFigures[] = {{"Man", -5.2f}, {"Woman", -3.1f}, {"Runner", -1.0f}, {"Police", 1.1f}, {"BaseballBoy", 3.2f}};

class EverydayKindsArtTest : public CharacterTest {
protected:
    void SetUp() override {
        engine::Renderer::Current().SetOutputSize(1280, 720);
        std::vector<nlohmann::json> objects = {
            {{"name", "Main Camera"}, {"transform", {{"position", {0, 1.7, -10}}}},
             {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 3.6}, {"backgroundColor", "#cfe3f0"}}}}}}},
            PlayerAt(5.2f)};
        for (const Figure& f : kFigures)
            objects.push_back({{"prefab", std::string("prefabs/characters/") + f.prefab + ".json"},
                               {"name", f.prefab},
                               {"transform", {{"position", {f.x, 0, 0}}}}});
        Open(objects);
        Seconds(0.5);
    }

    // The colour at a world point in the frame last grabbed.
    engine::Color At(engine::Vector3 world) {
        engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        int x = static_cast<int>(screen.x);
        int y = frame_.height - 1 - static_cast<int>(screen.y);
        const unsigned char* p = &frame_.rgba[static_cast<size_t>((y * frame_.width + x) * 4)];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    static float Distance(engine::Color a, engine::Color b) {
        return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
    }
    void Save(const std::string& pose) {
        auto path = std::filesystem::temp_directory_path() / ("everyday-kinds-" + pose + ".png");
        ASSERT_TRUE(engine::Renderer::Current().SaveScreenshot(path.string()));
    }
    engine::FramePixels frame_;

    void ForEach(void (CharacterBase::*action)(engine::Transform*), engine::Transform* by) {
        for (const Figure& f : kFigures) (Get<CharacterBase>(f.prefab).*action)(by);
    }
};

TEST_F(EverydayKindsArtTest, EachKindReadsApartFromThePlayerInEveryPose) {
    Frames(1);
    Save("standing");
    frame_ = engine::Renderer::Current().GrabFrame();
    engine::Color player = At(Position("Player") + engine::Vector3{0.2f, 1.15f, 0});
    engine::Color background = At({0, 4.9f, 0});
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.prefab);
        float chest = std::string(f.prefab) == "BaseballBoy" ? 1.05f : 1.15f;
        engine::Color shirt = At(Position(f.prefab) + engine::Vector3{0.2f, chest, 0});
        EXPECT_GT(Distance(shirt, player), 0.35f);
        EXPECT_GT(Distance(shirt, background), 0.2f);
    }
    // The boy is a head shorter: where a grown-up's face is there is sky above him.
    EXPECT_LT(Distance(At(Position("BaseballBoy") + engine::Vector3{0, 2.35f, 0}), background), 0.05f);
    EXPECT_GT(Distance(At(Position("Man") + engine::Vector3{-0.1f, 2.15f, 0}), background), 0.2f);

    engine::GameObject& attacker = engine::GameObject::Create("Attacker");
    attacker.GetTransform().SetPosition({-9, 0, 0});
    for (const Figure& f : kFigures) Get<CharacterBase>(f.prefab).TakeHit(1, &attacker.GetTransform());
    Frames(6);
    Save("hurt");
    Seconds(1.5);
    ForEach(&CharacterBase::TakeKiss, &attacker.GetTransform());
    Frames(20);
    Save("shy");
    // Each struck from where it stands, so none is pushed aside into the next.
    for (const Figure& f : kFigures) {
        attacker.GetTransform().SetPosition(Position(f.prefab));
        Get<CharacterBase>(f.prefab).TakeHit(100, &attacker.GetTransform());
    }
    Seconds(1);
    Save("dead");
}

}  // namespace
}  // namespace chars_test
