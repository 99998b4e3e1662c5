#pragma once
// Shared static helpers of the game: cached waits, number texts, reachability and the player file.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHit.h"
#include "game/flow/UserData.h"

namespace engine {
class Camera;
class Material;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Lumeno {

class GameUtility {
public:
    // One shared wait of `time` seconds of game time per distinct duration; never trimmed.
    static const engine::WaitSeconds& GetWait(float time);

    // Abbreviated number text: 1500 with one decimal is "1.5K" (the culture's decimal separator).
    // Values below 1000, negative values and zero are written whole, without suffix. Throws
    // std::out_of_range when a suffix applies and `afterDot` is outside 0..15. Infinite and
    // not-a-number values give the empty string, logged as an error.
    static std::string SimpleText(double _money, int afterDot);

    // True when the platform reports any network reachability.
    static bool InternetReachable();

    // Writes the record whole to the player file; a failed write leaves the previous file whole.
    static void SavePlayerData(const UserData& data);
    // The record in the player file, a fresh one when there is no file, nothing when the file holds
    // another class, cannot be read, or its folder cannot be examined (the reason is logged).
    static std::optional<UserData> LoadPlayerData();

    static std::string PlayerFilePath();

    // `lenght` characters drawn uniformly from capital letters and digits; empty for 0 or less.
    static std::string RandomString(int lenght);
    // "hh:mm:ss" with hours not wrapped at 24 (360000 is "100:00:00"); each part at least two digits.
    static std::string SecondToTime(int second);

    // Fades the material's colour from targetColor x blinkIntensity down through the frames; stops
    // once the faded alpha drops below 1 and puts oldColor back. Cancelling the token leaves the
    // colour where it is and ends the task as cancelled.
    static engine::Task<> ChangeMaterial(std::shared_ptr<engine::Material> targetMaterial, engine::Color oldColor,
                                         engine::Color targetColor, float blinkIntensity, float blinkDuration,
                                         engine::CancellationToken cancellationToken);
    // Flashes to targetColor x blinkIntensity and tweens back to oldColor over blinkDuration; a
    // running flash of the material is completed first, so a second call flashes anew.
    static void BlinkByTween(const std::shared_ptr<engine::Material>& targetMaterial, engine::Color oldColor,
                             engine::Color targetColor, float blinkIntensity, float blinkDuration);
    // The same on a sprite renderer's colour; a running flash is stopped where it stands.
    static void Blink2DByTween(engine::SpriteRenderer& targetRenderer, engine::Color oldColor,
                               engine::Color targetColor, float blinkIntensity, float blinkDuration);

    // The main camera, cached; looked up again once the cached one is gone. Null when there is none.
    static engine::Camera* Camera();

    // The pointer data and hit list of the last IsOverUi call.
    static inline engine::ProcessLocal<engine::PointerEventData> eventDataCurrentPosition;
    static inline engine::ProcessLocal<std::vector<engine::PointerHit>> results;
    static bool IsOverUi();
    static bool IsPointerOverUIObject();
    static std::vector<engine::PointerHit> GetEventSystemRaycastResults();
    static bool IsPointerOverUIElement();
    // True at the first hit on the "UI" layer; an empty list is not over the interface.
    static bool IsPointerOverUIElement(const std::vector<engine::PointerHit>& eventSystemRaysastResults);
    // The element's screen position as a world point in its plane; (0, 0) without a camera.
    static engine::Vector2 GetWorldPositionOfCanvasElement(const engine::RectTransform& element);

    // Opens a mail to the support address of the online settings; nothing (an error logged) when
    // the settings cannot be read.
    static void SendEmail();
    // Web-address escaping with spaces as "%20".
    static std::string MyEscapeURL(const std::string& url);

    // Counts the label from startValue to endValue over `timer` seconds of real time, written whole
    // (midpoint to even) and abbreviated with one decimal; then runs OnAnimEnd when given.
    static void RewardTxtAnim(engine::Text& text, double startValue, double endValue, float timer,
                              std::function<void()> OnAnimEnd, engine::Ease ease);

    // "ReachableInternet" or "NoInternet".
    static std::string GetRuntimeInternetStatus();
};

}  // namespace Lumeno
