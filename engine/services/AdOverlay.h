#pragma once
// Where the local ad networks draw: a full-screen ad is a canvas above everything that takes every
// touch and freezes the game (time scale 0) until its close button is tapped; banners and MRECs are
// strips on a canvas of their own. The layouts are prefabs named by the ad network settings; the
// overlay fills the objects it finds by name (see docs/services.md).
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/services/AdCreative.h"
#include "engine/services/AdInventory.h"
#include "engine/services/AdNetworkSettings.h"

namespace engine {

class GameObject;

enum class AdStripKind { Banner, Mrec };
enum class AdStripPosition { BottomCenter, TopCenter, CenterLeft, Centered };

struct FullScreenAdRequest {
    std::string kind;        // "interstitial", "rewarded", "appOpen": counted per kind
    std::string label;       // replaces the prefab's "Label" text when set
    AdCreative creative;
    double rewardSeconds = 0;             // > 0: a countdown; onRewardTime runs when it ends
    std::function<void()> onRewardTime;
    std::function<void()> onClosed;       // the close button was tapped; the game runs again
};

class AdOverlay final : public EngineService {
public:
    explicit AdOverlay(Engine& engine);
    ~AdOverlay() override;
    static AdOverlay& Current();

    // False (nothing shown) while another full-screen ad is up or its prefab cannot be built.
    bool ShowFullScreen(FullScreenAdRequest request);
    bool FullScreenVisible() const { return fullScreen_ != nullptr; }
    // Closes the ad on screen as its close button would.
    void CloseFullScreen();
    // Seconds left of a rewarded countdown (0 when none runs).
    double CountdownLeft() const { return countdownLeft_; }
    int ShownCount(const std::string& kind) const;

    void CreateStrip(AdStripKind kind, AdStripPosition position);
    void SetStripBackground(AdStripKind kind, Color color);
    void SetStripPosition(AdStripKind kind, Vector2 canvasUnits);
    void ShowStrip(AdStripKind kind, const AdCreative& creative);
    void HideStrip(AdStripKind kind);
    bool StripVisible(AdStripKind kind) const;
    GameObject* FullScreenObject() const;
    // The next made-up ad of the local inventory.
    const AdCreative& NextCreative();

private:
    struct Strip {
        Ref<GameObject> root;
        AdStripPosition position = AdStripPosition::BottomCenter;
        Color background{1, 1, 1, 0};
        bool created = false, visible = false;
        std::optional<Vector2> customPosition;
    };
    void Tick();
    void ApplyStrip(Strip& strip, const AdCreative* creative);
    Strip& StripOf(AdStripKind kind) { return kind == AdStripKind::Banner ? banner_ : mrec_; }
    const Strip& StripOf(AdStripKind kind) const { return kind == AdStripKind::Banner ? banner_ : mrec_; }

    Engine& engine_;
    AdPresentationSettings settings_;
    std::optional<AdInventory> inventory_;
    Ref<GameObject> fullScreenRef_;
    GameObject* fullScreen_ = nullptr;  // set while an ad is up; checked against fullScreenRef_
    FullScreenAdRequest current_;
    double countdownLeft_ = 0;
    float savedTimeScale_ = 1;
    bool rewardTimeReached_ = false;
    std::map<std::string, int> shown_;
    Strip banner_, mrec_;
    int hook_ = 0;
};

}  // namespace engine
