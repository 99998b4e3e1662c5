/*
 * Checks text helpers, platform queries, colour flashes, pointer tests, the cached camera and the
 * counting reward label. Timed effects are started by a call that sets the first colour at once
 * and are then stepped frame by frame, so durations are expressed as frame counts at 60 a second.
 * Two kinds of flash are covered: the ChangeMaterial fade stops as soon as its alpha drops below
 * 1, while the tween blinks run their full duration. Time scale, reachability and the link opener
 * are global settings, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Cancellation.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/SimpleVantVFX.h"

using Lumeno::GameUtility;

namespace {

TEST(SecondToTime, WritesHoursMinutesAndSecondsWithTwoDigitsAndUnwrappedHours) {
    // Hours are not wrapped into days, and two digits is a minimum width: 362161 seconds is 100 x
    // 3600 + 36 x 60 + 1, written 100:36:01.
    const std::map<int, std::string> cases{{0, "00:00:00"},     {59, "00:00:59"},     {3725, "01:02:05"},
                                           {86400, "24:00:00"}, {360000, "100:00:00"}, {362161, "100:36:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameUtility::SecondToTime(seconds), text) << seconds;
}

TEST(RandomString, DrawsTheGivenNumberOfCapitalsAndDigitsAndRepeatsWithTheSeed) {
    engine::Engine engine;
    engine::Random::InitState(7);
    const std::string text = GameUtility::RandomString(3000);
    ASSERT_EQ(text.size(), 3000u);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    for (char c : text) ASSERT_NE(alphabet.find(c), std::string::npos) << c;
    // With 3000 draws over 36 symbols each is expected about 83 times, so one that is missing
    // means the range is cut short, not bad luck.
    for (char c : alphabet) EXPECT_NE(text.find(c), std::string::npos) << "never drawn: " << c;  // both ends reached

    engine::Random::InitState(7);
    EXPECT_EQ(GameUtility::RandomString(3000), text);
    for (int length : {0, -1, -50}) EXPECT_EQ(GameUtility::RandomString(length), "") << length;
}

TEST(MyEscapeURL, EscapesForAWebAddressWithSpacesAsPercent20) {
    // Escaping works on bytes, so a letter of two UTF-8 bytes gives two escapes. A real plus has
    // to become %2B, because some readers take a bare plus for a space.
    const std::map<std::string, std::string> cases{{"My Subject", "My%20Subject"},
                                                   {"  ", "%20%20"},
                                                   {"a+b c", "a%2Bb%20c"},  // a real plus stays a plus
                                                   {"x&y=z?", "x%26y%3Dz%3F"},
                                                   {"\r\n", "%0D%0A"},
                                                   {"\xC3\xA9", "%C3%A9"},
                                                   {"keep-_.~09AZaz", "keep-_.~09AZaz"},
                                                   {"", ""}};
    for (const auto& [text, escaped] : cases) EXPECT_EQ(GameUtility::MyEscapeURL(text), escaped) << text;
}

TEST(SendEmail, OpensAMailLinkToTheConfiguredSupportAddress) {
    engine::Engine engine;
    std::vector<std::string> opened;
    // The opener records the link instead of launching a mail program. It holds a reference to the
    // local `opened`, so it is removed before the first ASSERT, which could leave the test early.
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    GameUtility::SendEmail();
    engine::Application::SetUrlOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "mailto:support@kestrelby.dev?subject=My%20Subject&body=My%20Body%0D%0AFull%20of%20non-escaped%20chars");
}

TEST(GetRuntimeInternetStatus, NamesThePlatformReachability) {
    engine::Engine engine;
    engine::Application::SetReachabilityOverride(0);
    EXPECT_EQ(GameUtility::GetRuntimeInternetStatus(), "NoInternet");
    engine::Application::SetReachabilityOverride(1);
    EXPECT_EQ(GameUtility::GetRuntimeInternetStatus(), "ReachableInternet");
    engine::Application::SetReachabilityOverride(-1);
}

// The channels differ from one another, so no scaled white, whose four components are equal, can
// be mistaken for the restored colour.
constexpr engine::Color kOld{0.2f, 0.3f, 0.4f, 1.0f};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Frames until the fade has put the old colour back; -1 when it has not within maxFrames.
int FramesUntilRestored(engine::Engine& engine, const engine::Material& material, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        engine.RunFrame();
        // Exact comparison is enough because the fade ends by setting the old colour itself, not
        // by approaching it.
        if (material.GetColor() == kOld) return frame;
    }
    return -1;
}

// The alpha falls in a straight line, intensity x (1 - t / duration), and drops below 1 at t =
// duration x (1 - 1 / intensity). For intensity 4 over 1 second that is 0.75 s, or 45 frames, plus
// one makes 46.
struct FadeCase {
    float intensity, duration;
    int frames;  // at 60 frames a second: until the faded alpha drops below 1, and one frame's delay
};

class ColourFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(ColourFade, StopsOnceTheFadedAlphaDropsBelowOne) {
    const FadeCase c = GetParam();
    engine::Engine engine;
    auto material = std::make_shared<engine::Material>();
    material->SetColor(kOld);
    GameUtility::ChangeMaterial(material, kOld, kWhite, c.intensity, c.duration, {}).Forget();
    // A duration of 0 leaves nothing to fade through: the first colour is already below alpha 1.
    EXPECT_EQ(material->GetColor().a, c.duration > 0 ? c.intensity : 0.0f);
    float previous = material->GetColor().a;
    int frame = 0;
    // The limit of 400 frames ends the loop for a fade that never restores the colour, and the
    // frame count below then fails.
    while (material->GetColor() != kOld && frame < 400) {
        engine.RunFrame();
        ++frame;
        const engine::Color now = material->GetColor();
        // The restored colour must leave the loop before the checks: its alpha of 1 can be higher
        // than the last faded one, and its red differs from its alpha.
        if (now == kOld) break;
        EXPECT_LE(now.a, previous);
        EXPECT_FLOAT_EQ(now.r, now.a);  // white scaled on all four components
        previous = now.a;
    }
    EXPECT_NEAR(frame, c.frames, 2) << "intensity " << c.intensity << ", duration " << c.duration;
}

// An intensity of 1 starts at exactly 1, which is not yet below it, so the fade ends on the first
// step.
INSTANTIATE_TEST_SUITE_P(Fades, ColourFade,
                         ::testing::Values(FadeCase{2, 1, 31},  // half the duration
                                           FadeCase{4, 1, 46},  // three quarters
                                           FadeCase{2, 2, 61}, FadeCase{1, 1, 1}, FadeCase{2, 0, 1}));

TEST(ColourFadeClock, StandsStillWhileGameTimeDoes) {
    engine::Engine engine;
    auto material = std::make_shared<engine::Material>();
    engine::Time::SetTimeScale(0);
    GameUtility::ChangeMaterial(material, kOld, kWhite, 2, 1, {}).Forget();
    // At normal speed 120 frames would be twice the duration. The colour must still be the first
    // one, and the usual 31 frames are then counted from when time resumes.
    engine.RunFrames(120);
    EXPECT_EQ(material->GetColor(), (engine::Color{2, 2, 2, 2}));
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(FramesUntilRestored(engine, *material, 100), 31, 2);
}

TEST(ColourFadeCancel, LeavesTheColourWhereItIsAndEndsAsCancelled) {
    engine::Engine engine;
    auto material = std::make_shared<engine::Material>();
    engine::CancellationTokenSource source;
    auto fade = GameUtility::ChangeMaterial(material, kOld, kWhite, 2, 1, source.Token());
    engine.RunFrames(10);
    const engine::Color midway = material->GetColor();
    EXPECT_LT(midway.a, 2.0f);
    source.Cancel();
    // Cancelling does not put the old colour back. The colour stays halfway even after the fade's
    // second would have ended, so whoever cancels has to set the final colour.
    engine.RunFrames(60);
    EXPECT_TRUE(fade.IsCanceled());
    EXPECT_EQ(material->GetColor(), midway);
}

TEST(PlayGotHitFX, FlashesWhiteAndFadesBackWithoutCancellation) {
    engine::Engine engine;
    auto material = std::make_shared<engine::Material>();
    material->SetColor(kOld);
    Vantrix::SimpleVantVFX::PlayGotHitFX(material, kOld, 3, 1);
    EXPECT_EQ(material->GetColor(), (engine::Color{3, 3, 3, 3}));
    // Two thirds of a second is 40 frames, and one more for the delay.
    EXPECT_NEAR(FramesUntilRestored(engine, *material, 100), 41, 2);  // until 3 x f drops below 1
}

// Two flashes on one material must not both write to it, or the earlier one would put the old
// colour back while the later one is still running.
TEST(BlinkByTween, ASecondFlashWithinTheDurationStartsAgainFromTheFlashColour) {
    engine::Engine engine;
    auto material = std::make_shared<engine::Material>();
    const engine::Color red{1, 0, 0, 1};
    GameUtility::BlinkByTween(material, kOld, red, 2, 1);
    EXPECT_EQ(material->GetColor(), (engine::Color{2, 0, 0, 2}));
    engine.RunFrames(30);
    EXPECT_LT(material->GetColor().r, 2.0f);
    EXPECT_GT(material->GetColor().r, kOld.r);

    GameUtility::BlinkByTween(material, kOld, red, 2, 1);
    EXPECT_EQ(material->GetColor(), (engine::Color{2, 0, 0, 2}));
    // The first flash began 30 frames before the second and would have ended 15 frames ago. The
    // second has used 45 of its 60 frames, so red is still above the old value.
    engine.RunFrames(45);  // the first flash is over and no longer writes: the second is still on its way
    EXPECT_GT(material->GetColor().r, kOld.r + 0.01f);
    // This completes the second's 60 frames, and by then the old colour is back exactly.
    engine.RunFrames(15);
    EXPECT_EQ(material->GetColor(), kOld);
}

// The same rule for a sprite renderer, with the same timing: 30 frames into the first flash, then
// 45 and 15 of the second.
TEST(Blink2DByTween, ASecondFlashStopsTheFirstWhereItStands) {
    engine::Engine engine;
    auto& renderer = engine::GameObject::Create("Flashing").AddComponent<engine::SpriteRenderer>();
    const engine::Color blue{0, 0, 1, 1};
    GameUtility::Blink2DByTween(renderer, kOld, blue, 2, 1);
    EXPECT_EQ(renderer.GetColor(), (engine::Color{0, 0, 2, 2}));
    engine.RunFrames(30);
    GameUtility::Blink2DByTween(renderer, kOld, blue, 2, 1);
    EXPECT_EQ(renderer.GetColor(), (engine::Color{0, 0, 2, 2}));
    engine.RunFrames(45);
    EXPECT_GT(renderer.GetColor().b, kOld.b + 0.01f);
    engine.RunFrames(15);
    EXPECT_EQ(renderer.GetColor(), kOld);
}

// Fills in only the object that was hit; the other fields keep their defaults, so it suits checks
// that look at the object alone.
engine::PointerHit HitOn(engine::GameObject& object) {
    engine::PointerHit hit;
    hit.gameObject = engine::Ref<engine::GameObject>(&object);
    return hit;
}

TEST(IsPointerOverUIElement, AnswersTrueOnlyForAHitOnTheInterfaceLayer) {
    engine::Engine engine;
    const int ui = engine::LayerMask::NameToLayer("UI");
    ASSERT_GE(ui, 0);
    auto& panel = engine::GameObject::Create("Panel");
    panel.SetLayer(ui);
    auto& world = engine::GameObject::Create("World");
    world.SetLayer(0);
    auto& other = engine::GameObject::Create("Other");
    // Picks a layer that is neither the interface nor the world's 0, whatever number the interface
    // layer has.
    other.SetLayer(ui == 1 ? 2 : 1);

    EXPECT_FALSE(GameUtility::IsPointerOverUIElement(std::vector<engine::PointerHit>{}));
    EXPECT_FALSE(GameUtility::IsPointerOverUIElement({HitOn(world), HitOn(other)}));
    EXPECT_TRUE(GameUtility::IsPointerOverUIElement({HitOn(panel)}));
    // The interface hit comes second here, so the whole list has to be searched and not just its
    // first entry.
    EXPECT_TRUE(GameUtility::IsPointerOverUIElement({HitOn(world), HitOn(panel)}));
}

TEST(IsOverUi, KeepsThePointerDataAndHitsOfTheLastCast) {
    engine::Engine engine;
    // Nothing catches touches in an empty world.
    EXPECT_FALSE(GameUtility::IsOverUi());
    // The hits stay readable after the call, and a cast that finds nothing must leave them empty.
    EXPECT_TRUE(GameUtility::results.Value().empty());
    EXPECT_FALSE(GameUtility::IsPointerOverUIObject());
    EXPECT_FALSE(GameUtility::IsPointerOverUIElement());
    EXPECT_TRUE(GameUtility::GetEventSystemRaycastResults().empty());
}

TEST(CameraProperty, FindsTheMainCameraAgainOnceTheCachedOneIsGone) {
    engine::Engine engine;
    EXPECT_EQ(GameUtility::Camera(), nullptr);
    auto& first = engine::GameObject::Create("First").AddComponent<engine::Camera>();
    engine.RunFrame();
    EXPECT_EQ(GameUtility::Camera(), &first);
    // Destruction waits for the end of the frame, so both cameras exist for a moment. After the
    // frame the cached one is gone, and the property has to notice that and search again instead
    // of returning the old pointer.
    engine::Object::Destroy(first.GetGameObject());
    auto& second = engine::GameObject::Create("Second").AddComponent<engine::Camera>();
    engine.RunFrame();
    EXPECT_EQ(GameUtility::Camera(), &second);
}

TEST(RewardTxtAnim, CountsOnRealTimeAndRunsTheEndCallbackOnce) {
    engine::Engine engine;
    auto& label = engine::GameObject::Create("Reward").AddComponent<engine::Text>();
    int ended = 0;
    engine::Time::SetTimeScale(0);  // the count goes on in a frozen game
    GameUtility::RewardTxtAnim(label, 0, 2500, 1, [&] { ++ended; }, engine::Ease::Linear);
    // 30 frames are half of the one second, so the linear count stands at 1250, which is shown as
    // 1.2K and not rounded up to 1.3K.
    engine.RunFrames(30);
    EXPECT_EQ(label.GetText(), "1.2K");  // 1250, abbreviated with one decimal
    EXPECT_EQ(ended, 0);
    // 70 frames in all, ten past the end, so an end callback that fired again on later frames
    // would be counted.
    engine.RunFrames(40);
    EXPECT_EQ(label.GetText(), "2.5K");
    EXPECT_EQ(ended, 1);
    engine::Time::SetTimeScale(1);
}

}  // namespace
