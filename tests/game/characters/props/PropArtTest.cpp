// Every prop and pick-up drawn at 1280 x 720 at the game's camera scale next to the player's
// figure, and a sheet of the damage pictures; each one paints where it stands. The pictures go to
// the system's temporary folder for a look.
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/game/characters/props/PropTestSupport.h"

namespace {

using props_test::Prop;

// A named spot in world units that must not show the background; the name goes into the failure
// message.
struct Placed {
    std::string name;
    float x, y;  // a point inside the drawing
};

class PropArtTest : public chars_test::CharacterTest {
protected:
    // The background colour here must stay equal to the one ExpectDrawnAndSave compares against,
    // or an empty spot would pass as drawn.
    static nlohmann::json CameraAt(float x, float y, float size) {
        return {{"name", "Camera"}, {"transform", {{"position", {x, y, -10}}}},
                {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", size}, {"backgroundColor", "#87b5d6"}}}}}}};
    }
    // A bare sprite object without prop behaviour, so a damage picture can be shown without
    // dealing damage.
    static nlohmann::json Picture(const std::string& name, const std::string& sprite, float x, float y) {
        return {{"name", name}, {"transform", {{"position", {x, y, 0}}}},
                {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/props/" + sprite + ".json"}}}}}}};
    }

    // Grabs the frame, turns each world point into a pixel and fails where the background still
    // shows. The scene needs an object named "Camera" and at least one frame run beforehand.
    void ExpectDrawnAndSave(const std::vector<Placed>& placed, const std::string& file) {
        auto& renderer = engine::Renderer::Current();
        renderer.SetOutputSize(1280, 720);
        auto frame = renderer.GrabFrame();
        auto* camera = Find("Camera").GetComponent<engine::Camera>();
        for (const Placed& p : placed) {
            engine::Vector3 screen = camera->WorldToScreenPoint({p.x, p.y, 0});
            // Screen y counts up from the bottom while the frame's rows count down from the top: y
            // 0 becomes row 719 and y 719 becomes row 0.
            int px = static_cast<int>(screen.x), py = 719 - static_cast<int>(screen.y);
            // Guards the array access below: a point outside the view ends the helper here, before
            // any pixel is read and before the picture is saved.
            ASSERT_TRUE(px >= 0 && px < 1280 && py >= 0 && py < 720) << p.name;
            // Four bytes per pixel, row after row: at width 1280, column 10 of row 2 is pixel 2570
            // and starts at byte 10280.
            const unsigned char* rgba = &frame.rgba[static_cast<size_t>((py * frame.width + px) * 4)];
            // All three channels must lie within 3 of the background colour to count as empty,
            // which allows for rounding; a drawing that differs in one channel is enough.
            bool background = std::abs(rgba[0] - 0x87) < 4 && std::abs(rgba[1] - 0xb5) < 4 && std::abs(rgba[2] - 0xd6) < 4;
            EXPECT_FALSE(background) << p.name << " draws nothing at (" << p.x << ", " << p.y << ")";
        }
        // The failed colour checks above do not stop the helper, so the picture is saved for those
        // cases too.
        EXPECT_TRUE(renderer.SaveScreenshot((std::filesystem::temp_directory_path() / file).string()));
    }
};

TEST_F(PropArtTest, EveryPrefabDrawsAtGameScale) {
    // The larger props stand along the ground, while the blue car and the pick-ups hang above them
    // so that no two drawings share a checked point.
    Open({CameraAt(0, 2.6f, 5), chars_test::PlayerAt(-7.6f), Prop("Barrier", "Barrier", -5.6f, 0.5f),
          Prop("RocketBarrier", "RocketBarrier", -2.7f, 0.8f), Prop("Crate", "Crate", -0.4f, 0), Prop("Car", "Car", 2.4f, 0),
          Prop("Labs", "Labs", 6.6f, 0), Prop("CarBlue", "CarBlue", -5.2f, 3.2f), Prop("BatPickup", "Bat", -1.8f, 3.7f),
          Prop("GunPickup", "Gun", -0.6f, 3.7f), Prop("RadarPickup", "Radar", 0.6f, 3.7f)});
    Frames(2);
    // These points are chosen inside the drawings and often lie above the object's position, as
    // for the crate placed at y 0 and checked at 0.8.
    ExpectDrawnAndSave({{"Barrier", -5.6f, 0.7f}, {"RocketBarrier", -2.7f, 1.2f}, {"Crate", -0.4f, 0.8f},
                        {"Car", 2.4f, 0.6f}, {"Labs", 6.6f, 1.0f}, {"CarBlue", -5.2f, 3.8f}, {"Bat", -1.8f, 3.7f},
                        {"Gun", -0.6f, 3.7f}, {"Radar", 0.6f, 3.7f}},
                       "props-game-scale.png");
}

TEST_F(PropArtTest, EveryDamagePictureDraws) {
    std::vector<nlohmann::json> objects{CameraAt(0, 1.0f, 6)};
    std::vector<Placed> placed;
    // Start position and column spacing for each set of pictures; the name is also the stem of the
    // sprite files, as in "car-red-3".
    const struct {
        const char* art;
        float x, y, width;
    } rows[] = {{"car-red", -8.5f, 5.0f, 3.9f}, {"car-blue", -8.5f, 2.4f, 3.9f}, {"labs", -8.5f, -3.6f, 3.9f},
                {"crate", 8.0f, 2.4f, 1.7f}};
    for (const auto& row : rows)
        for (int level = 3; level >= 0; --level) {
            const std::string name = std::string(row.art) + "-" + std::to_string(level);
            // Level 3 stands leftmost and 0 rightmost: for the red car, x runs from -8.5 to -8.5 +
            // 3 * 3.9 = 3.2.
            float x = row.x + static_cast<float>(3 - level) * row.width;
            // The crates form a column at x 6.5 instead of a row, going down by 1.7 from y 2.4 to
            // -2.7, so they stay clear of the wider drawings.
            if (std::string(row.art) == "crate") {
                x = row.x - 1.5f;
                objects.push_back(Picture(name, name, x, row.y - static_cast<float>(3 - level) * 1.7f));
                placed.push_back({name, x, row.y - static_cast<float>(3 - level) * 1.7f + 0.1f});
                continue;
            }
            objects.push_back(Picture(name, name, x, row.y));
            // Checked a little above the placed position, so the point falls inside the drawing
            // and not on its edge.
            placed.push_back({name, x, row.y + 0.3f});
        }
    Open(objects);
    Frames(1);
    ExpectDrawnAndSave(placed, "props-damage-pictures.png");
}

}  // namespace
