/*
 * Implements the game's static helpers, which mostly stand alone but share a few process-wide
 * stores: the waits by duration, the running material flashes, the cached camera and the last
 * pointer query. Saving and loading go through one path and turn exceptions into log entries. The
 * colour effects come in two forms, a coroutine that steps the fade itself and tweens that are
 * handed callbacks and run on after the call returns. Number labels pass through SimpleText, and
 * the interface tests build on a pointer cast at the current position.
 */
#include "game/foundation/GameUtility.h"

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Delay.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/FrameworkSettings.h"
#include "game/flow/SavedRecordFile.h"
#include "game/foundation/NumberText.h"

namespace Lumeno {

namespace {
// Keyed by the exact float, so two durations that differ in the last bit get separate waits.
engine::ProcessLocal<std::map<float, std::shared_ptr<engine::WaitSeconds>>> waitDictionary;
}

// The returned reference stays good while further waits are added, because a map does not move its
// elements on insertion and nothing here erases them.
const engine::WaitSeconds& GameUtility::GetWait(float time) {
    auto& waits = waitDictionary.Value();
    auto it = waits.find(time);
    if (it == waits.end()) it = waits.emplace(time, std::make_shared<engine::WaitSeconds>(time)).first;
    return *it->second;
}

namespace {
// Largest first; the first whose quotient reaches 1 names the text.
const std::array<std::pair<double, const char*>, 9> kSuffixes{{{1e27, "Q"}, {1e24, "Y"}, {1e21, "Z"},
                                                               {1e18, "E"}, {1e15, "P"}, {1e12, "T"},
                                                               {1e9, "G"}, {1e6, "M"}, {1e3, "K"}}};
}  // namespace

// The suffix is chosen from the unrounded quotient. For 2340000 with one decimal, the divisors
// down to 1e9 give less than 1, 1e6 gives 2.34, and the text is "2.3M". Negative values fail the
// test for each divisor and reach the whole-number return at the end.
std::string GameUtility::SimpleText(double _money, int afterDot) {
    if (!std::isfinite(_money)) {
        engine::Debug::LogError("SimpleText: no text for a value that is not a finite number");
        return "";
    }
    const std::string separator = engine::Application::DecimalSeparator();
    for (const auto& [divisor, suffix] : kSuffixes) {
        const double quotient = _money / divisor;
        if (quotient < 1) continue;
        // Quotients of "Q" past 1000 are abbreviated again: 1e30 is "1KQ".
        if (divisor == kSuffixes.front().first && quotient >= 1000) return SimpleText(quotient, 0) + suffix;
        return ShortestNumberText(RoundHalfToEven(quotient, afterDot), separator) + suffix;
    }
    return ShortestNumberText(RoundHalfToEven(_money, 0), separator);
}

bool GameUtility::InternetReachable() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

std::string GameUtility::PlayerFilePath() { return engine::Application::PersistentDataPath() + "/player.vantrix"; }

// The conversion to bytes happens inside the try as well, so a record that cannot be converted is
// logged like a failed write.
void GameUtility::SavePlayerData(const UserData& data) {
    const std::string path = PlayerFilePath();
    try {
        saved_record_file::Write(path, data.ToNrbf());
    } catch (const std::exception& e) {
        // The save is fire-and-forget for its callers; the previous file stays whole.
        engine::Debug::LogError("Could not save the player file " + path + ": " + e.what());
    }
}

// Callers must keep the two failure-like results apart: a fresh record means that no file exists,
// while an empty optional means that a record may be there but could not be read. Saving fresh
// data in the second case would replace that record.
std::optional<UserData> GameUtility::LoadPlayerData() {
    // Declared outside the try so that the handler can name the file.
    std::string path;
    try {
        path = PlayerFilePath();
        std::error_code error;
        // With the error code form a missing file is no error: exists is false and the code stays
        // clear. The code is set when the state of the path could not be determined.
        const bool exists = std::filesystem::exists(path, error);
        if (error) {
            // Not knowing whether a record is there is no reason to report a fresh one.
            engine::Debug::LogError("The player file " + path + " cannot be examined: " + error.message());
            return std::nullopt;
        }
        if (!exists) {
            engine::Debug::LogWarning("Saved file not found in " + path + " Generate Zero Data");
            return UserData{};
        }
        engine::Debug::Log("Saved file found in " + path);
        return UserData::FromNrbf(saved_record_file::Read(path));
    } catch (const std::exception& e) {
        engine::Debug::LogError("The player file " + path + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

}  // namespace Lumeno

namespace Lumeno {

std::string GameUtility::RandomString(int lenght) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string text;
    // The alphabet has 36 characters, so the index must stay within 0 to 35; the loop relies on
    // Range leaving out its upper bound.
    for (int i = 0; i < lenght; ++i)
        text += kAlphabet[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kAlphabet.size())))];
    return text;
}

// Division and remainder truncate toward zero, so a negative input puts the sign on the parts that
// are not zero. 3725 gives 1, 2 and 5, hence "01:02:05", while -5 gives "00:00:-05".
std::string GameUtility::SecondToTime(int second) {
    const auto twoDigits = [](int value) {
        std::string digits = std::to_string(value);
        // A negative part keeps its sign in front of the padding ("-05").
        const bool negative = value < 0;
        // The sign is taken off before padding, otherwise "-5" would already count as two digits.
        if (negative) digits.erase(0, 1);
        if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
        return negative ? "-" + digits : digits;
    };
    const int hours = second / 3600;
    const int rest = second % 3600;
    return twoDigits(hours) + ":" + twoDigits(rest / 60) + ":" + twoDigits(rest % 60);
}

// The parameters are taken by value because the coroutine uses them after it has been suspended;
// the shared pointer keeps the material alive for the whole fade.
engine::Task<> GameUtility::ChangeMaterial(std::shared_ptr<engine::Material> targetMaterial, engine::Color oldColor,
                                           engine::Color targetColor, float blinkIntensity, float blinkDuration,
                                           engine::CancellationToken cancellationToken) {
    if (!targetMaterial) {
        engine::Debug::LogError("ChangeMaterial: no material to fade");
        co_return;
    }
    float countdown = blinkDuration;
    for (;;) {
        const float delta = engine::Time::DeltaTime();
        // The countdown drops before the first colour is set, so the fade starts one frame's time
        // below full intensity.
        countdown -= delta;
        // A duration of 0 or less has nothing to fade through: the first colour is the last.
        const float f = blinkDuration > 0 ? engine::Mathf::Clamp01(countdown / blinkDuration) : 0.0f;
        // With intensity 4, duration 2 and 1.5 seconds left, f is 0.75 and the target colour is
        // multiplied by 3.
        const float k = blinkIntensity * f;
        targetMaterial->SetColor({targetColor.r * k, targetColor.g * k, targetColor.b * k, targetColor.a * k});
        // The wait is the last frame's length in whole milliseconds: 0.0167 seconds becomes 16.
        co_await engine::Delay::RealMilliseconds(std::trunc(static_cast<double>(delta) * 1000.0), cancellationToken);
        // The alpha just written decides the end, not the countdown. With a target alpha of 1 and
        // intensity 4 the loop stops once f falls below 0.25; if intensity times alpha starts
        // below 1, it ends after a single pass.
        if (targetMaterial->GetColor().a >= 1) continue;
        targetMaterial->SetColor(oldColor);
        co_return;
    }
}

namespace {
// Materials are not scene objects, so their flashes are found here to be completed.
engine::ProcessLocal<std::map<const engine::Material*, engine::Tween>> materialFlashes;

// Alpha is scaled with the other channels, and nothing is clamped, so an intensity above 1 can
// give channels above 1.
engine::Color Scaled(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
engine::Color Between(engine::Color p, engine::Color q, float t) {
    if (t >= 1) return q;  // the flash ends on exactly the old colour
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}
}  // namespace

void GameUtility::BlinkByTween(const std::shared_ptr<engine::Material>& targetMaterial, engine::Color oldColor,
                               engine::Color targetColor, float blinkIntensity, float blinkDuration) {
    if (!targetMaterial) {
        engine::Debug::LogError("BlinkByTween: no material to flash");
        return;
    }
    auto& flashes = materialFlashes.Value();
    // Finished flashes are dropped here, at the next call, which keeps the map from growing with
    // each material that was ever flashed. The raw pointer serves as a key and is not
    // dereferenced.
    std::erase_if(flashes, [](const auto& entry) { return !entry.second.IsActive(); });
    // This has to come before the new flash colour is set, because completing the old tween writes
    // its end colour to the same material.
    if (auto it = flashes.find(targetMaterial.get()); it != flashes.end()) it->second.Complete();
    const engine::Color flash = Scaled(targetColor, blinkIntensity);
    targetMaterial->SetColor(flash);
    // The weak pointer lets the material go away during a flash; the remaining steps then do
    // nothing.
    std::weak_ptr<engine::Material> weak = targetMaterial;
    flashes[targetMaterial.get()] = engine::Tweens::Value(0.0f, 1.0f, blinkDuration, [weak, flash, oldColor](float t) {
        if (auto material = weak.lock()) material->SetColor(Between(flash, oldColor, t));
    });
}

// The tween is started on the renderer and killed through it, so no map like the one for materials
// is needed. The callbacks hold the renderer by reference, so it must outlive the running tween.
void GameUtility::Blink2DByTween(engine::SpriteRenderer& targetRenderer, engine::Color oldColor,
                                 engine::Color targetColor, float blinkIntensity, float blinkDuration) {
    engine::Tweens::Kill(targetRenderer);
    // Set before the tween is created, which is given just the end colour and gets the current one
    // through the getter.
    targetRenderer.SetColor(Scaled(targetColor, blinkIntensity));
    engine::Tweens::To(
        targetRenderer, [&targetRenderer] { return targetRenderer.GetColor(); },
        [&targetRenderer](engine::Color c) { targetRenderer.SetColor(c); }, oldColor, blinkDuration);
}

namespace {
engine::StaticRef<engine::Camera> cachedCamera;
}

engine::Camera* GameUtility::Camera() {
    // A failed lookup leaves the cache empty, so the next call searches again.
    if (!cachedCamera) cachedCamera = engine::Camera::Main();
    return cachedCamera.Get();
}

// Besides answering, this overwrites the two public stores; the other pointer tests leave them
// alone. A hit on an object of whatever layer counts here.
bool GameUtility::IsOverUi() {
    auto& eventSystem = engine::EventSystem::Current();
    engine::PointerEventData data;
    data.pointerId = engine::EventSystem::kMousePointerId;
    data.position = eventSystem.PointerPosition();
    eventDataCurrentPosition = data;
    results = eventSystem.PointerCast(data.position);
    return !results.Value().empty();
}

bool GameUtility::IsPointerOverUIObject() { return !GetEventSystemRaycastResults().empty(); }

std::vector<engine::PointerHit> GameUtility::GetEventSystemRaycastResults() {
    auto& eventSystem = engine::EventSystem::Current();
    return eventSystem.PointerCast(eventSystem.PointerPosition());
}

bool GameUtility::IsPointerOverUIElement() { return IsPointerOverUIElement(GetEventSystemRaycastResults()); }

bool GameUtility::IsPointerOverUIElement(const std::vector<engine::PointerHit>& eventSystemRaysastResults) {
    const int uiLayer = engine::LayerMask::NameToLayer("UI");
    if (uiLayer < 0) return false;
    // A hit whose object no longer exists gives null and is skipped.
    for (const auto& hit : eventSystemRaysastResults)
        if (const engine::GameObject* object = hit.gameObject.Get(); object && object->Layer() == uiLayer) return true;
    return false;
}

// The element's world position is used as a screen point, and the z difference supplies the depth.
// An element at z 0 seen from a camera at z -10 gets depth 10. A result of (0, 0) can also mean
// that the projection was not finite.
engine::Vector2 GameUtility::GetWorldPositionOfCanvasElement(const engine::RectTransform& element) {
    engine::Camera* camera = Camera();
    if (!camera) return {0, 0};
    const engine::Vector3 screen = element.WorldPosition();
    // The point on the element's plane: its depth in front of the camera.
    const float depth = element.GetTransform().Position().z - camera->GetTransform().Position().z;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) return {0, 0};
    return {world.x, world.y};
}

// Works in two passes, bytes first and spaces second: "a b+c" becomes "a+b%2Bc" and then
// "a%20b%2Bc". Text beyond ASCII is escaped byte by byte.
std::string GameUtility::MyEscapeURL(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char ch : url) {
        // A plain char may be negative, which isalnum does not accept and which would make the
        // shifted index below negative.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += ch;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    // A literal "+" was escaped above, so every one left stands for a space.
    std::string spaced;
    for (const char ch : escaped) spaced += ch == '+' ? std::string("%20") : std::string(1, ch);
    return spaced;
}

void GameUtility::SendEmail() {
    const auto settings = Vantrix::FrameworkSettings::Load();
    if (!settings) return;  // the reason is logged
    // The address goes in unescaped because LoadFrom has already refused characters that mean
    // something in a link.
    engine::Application::OpenURL("mailto:" + settings->supportEmail + "?subject=" +
                                 MyEscapeURL(settings->supportMailSubject) + "&body=" +
                                 MyEscapeURL(settings->supportMailBody));
}

void GameUtility::RewardTxtAnim(engine::Text& text, double startValue, double endValue, float timer,
                                std::function<void()> OnAnimEnd, engine::Ease ease) {
    engine::Tweens::Value(text, startValue, endValue, timer,
                          [&text](double value) { text.SetText(SimpleText(RoundHalfToEven(value, 0), 1)); })
        .SetEase(ease)
        .SetUpdate(engine::UpdateClock::Real)
        .OnComplete([onEnd = std::move(OnAnimEnd)] {
            // Calling an empty std::function would throw, so a missing callback is skipped.
            if (onEnd) onEnd();
        });
}

std::string GameUtility::GetRuntimeInternetStatus() {
    return InternetReachable() ? "ReachableInternet" : "NoInternet";
}

}  // namespace Lumeno
