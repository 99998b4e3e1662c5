// The space background's scrolling texture offset.
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/endings/rocket/SpaceBackgroundScroll.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

// The run lasts `seconds` of unscaled time, and timeScale turns that into game time. In
// OnGameTime, 2 s at scale 0.5 is 1 s of game time, so y ends at 1 * 1.2 / 10 = 0.12.
struct ScrollCase {
    const char* name;
    float speedX, speedY, timeScale, seconds;
};

class SpaceBackgroundScrollTest : public CharacterTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(SpaceBackgroundScrollTest, TheOffsetGrowsByGameTimeTimesSpeedOverTenWithoutWrapping) {
    const ScrollCase& c = GetParam();
    // Both objects draw the same sprite, but "Other" has no scroll component. It stands in for any
    // renderer that would move too if the offset were written to the shared material.
    Open({{{"name", "Sky"},
           {"components",
            {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/maps/space-sky.json"}}}},
             {{"type", "SpaceBackgroundScroll"}, {"fields", {{"scrollSpeed_X", c.speedX}, {"scrollSpeed_Y", c.speedY}}}}}}},
          {{"name", "Other"}, {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/maps/space-sky.json"}}}}}}}});
    engine::Time::SetTimeScale(c.timeScale);
    Seconds(c.seconds);
    // The scale is set through a static call, not on this scene, so it is put back before the
    // checks.
    engine::Time::SetTimeScale(1);
    const float gameSeconds = c.seconds * c.timeScale;
    auto& scroll = Get<SpaceBackgroundScroll>("Sky");
    // PastAWholeTexture expects 30 * -5 / 10 = -15 on x and 15 on y; an offset wrapped into 0 to 1
    // would fail here.
    EXPECT_NEAR(scroll.Offset().x, gameSeconds * c.speedX / 10.0f, 1e-3f);
    EXPECT_NEAR(scroll.Offset().y, gameSeconds * c.speedY / 10.0f, 1e-3f);
    engine::Vector2 drawn = Get<engine::SpriteRenderer>("Sky").GetMaterial()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(drawn.x, scroll.Offset().x, 1e-6f);
    EXPECT_NEAR(drawn.y, scroll.Offset().y, 1e-6f);
    engine::Vector2 shared = Get<engine::SpriteRenderer>("Other").SharedMaterial()->GetTextureOffset("_MainTex");
    EXPECT_EQ(shared.x, 0.0f) << "only the scrolling renderer's own copy moves";
    EXPECT_EQ(shared.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpaceBackgroundScrollTest,
                         ::testing::Values(ScrollCase{"Slow", 0.5f, 0.5f, 1, 2},
                                           ScrollCase{"PastAWholeTexture", -5.0f, 5.0f, 1, 30},
                                           ScrollCase{"OnGameTime", 0.0f, 1.2f, 0.5f, 2},
                                           ScrollCase{"Paused", 2.0f, -1.0f, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chars_test
