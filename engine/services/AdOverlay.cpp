/*
 * Builds ad objects from prefabs, fills the children it finds by path, and keeps at most one
 * full-screen ad beside two strips. ShowFullScreen stores the request and stops the game; Tick,
 * run in each LateUpdate, keeps it stopped and counts the reward time down; CloseFullScreen
 * removes the objects, gives the time scale back and calls the request's onClosed. A strip's
 * position and colour live in its own state, apart from its objects, so they can be set before
 * anything is built. ShowStrip does nothing until CreateStrip has been called for that kind.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetCache.h"
#include "engine/data/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Null both when the path is missing and when the object there lacks the component, so a prefab
// may leave parts out and the fill functions skip them.
template <class T>
T* Part(GameObject& root, const char* path) {
    Transform* t = root.GetTransform().Find(path);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}

void SetText(GameObject& root, const char* path, const std::string& text) {
    if (auto* label = Part<Text>(root, path)) label->SetText(text);
}

void SetTexture(GameObject& root, const char* path, const std::shared_ptr<Texture2D>& texture) {
    // A creative without this picture leaves the prefab's own texture in place.
    if (!texture) return;
    if (auto* raw = Part<RawImage>(root, path)) raw->SetTexture(texture);
    else if (auto* image = Part<Image>(root, path)) image->SetTexture(texture);
}

void FillCreative(GameObject& root, const AdCreative& c, const char* card) {
    const std::string base = card;
    SetText(root, (base + "/Headline").c_str(), c.headline);
    SetText(root, (base + "/Body").c_str(), c.body);
    SetText(root, (base + "/Advertiser").c_str(), c.advertiser);
    SetText(root, (base + "/CallToAction").c_str(), c.callToAction);
    SetTexture(root, (base + "/Icon").c_str(), c.icon);
    SetTexture(root, (base + "/AdChoices").c_str(), c.adChoices);
}

// Missing prefabs and exceptions both end as a logged error and null, so callers need one check
// and no handler of their own.
GameObject* Build(const std::string& prefabPath) {
    try {
        GameObject* prefab = AssetCache::Current().Load(prefabPath).prefab;
        if (!prefab) {
            Debug::LogError("Ad overlay: no prefab " + prefabPath);
            return nullptr;
        }
        GameObject& copy = Instantiate(*prefab);
        // A scene change must not take the objects away: for a full-screen ad, Tick would treat
        // that as a close.
        SceneManager::Current().KeepAcrossSceneLoads(copy);
        return &copy;
    } catch (const std::exception& e) {
        Debug::LogError("Ad overlay: " + prefabPath + ": " + e.what());
        return nullptr;
    }
}

// Rounds up, so 4.2 seconds left reads "5" and "1" stays until the time is over. The small
// subtraction absorbs rounding noise: 3.0000005 reads "3", not "4".
std::string CountdownText(double left) { return std::to_string(static_cast<int>(std::ceil(left - 1e-6))); }

}  // namespace

AdOverlay::AdOverlay(Engine& engine) : engine_(engine), settings_(AdNetworkSettings::Load().presentation) {
    // The hook captures this, so the destructor has to remove it.
    hook_ = engine_.AddPhaseHook(FramePhase::LateUpdate, [this] { Tick(); });
}

AdOverlay::~AdOverlay() { engine_.RemovePhaseHook(hook_); }

AdOverlay& AdOverlay::Current() { return Engine::Current().Service<AdOverlay>(); }

GameObject* AdOverlay::FullScreenObject() const { return fullScreenRef_.Get(); }

bool AdOverlay::ShowFullScreen(FullScreenAdRequest request) {
    if (fullScreenRef_ != nullptr) return false;
    GameObject* root = Build(settings_.fullScreenPrefab);
    if (!root) return false;
    // State changes only from here on, after the build succeeded; a false return leaves the time
    // scale, the count and the callbacks as they were.
    current_ = std::move(request);
    fullScreen_ = root;
    fullScreenRef_ = Ref<GameObject>(root);
    FillCreative(*root, current_.creative, "Card");
    if (!current_.label.empty()) SetText(*root, "Label", current_.label);
    // Zero or a negative value means no countdown: the "Countdown" object is hidden below and Tick
    // never calls onRewardTime.
    countdownLeft_ = current_.rewardSeconds > 0 ? current_.rewardSeconds : 0;
    rewardTimeReached_ = false;
    if (Transform* countdown = root->GetTransform().Find("Countdown")) {
        countdown->GetGameObject().SetActive(countdownLeft_ > 0);
        SetText(*root, "Countdown", CountdownText(countdownLeft_));
    }
    if (auto* close = Part<Button>(*root, "Close")) close->onClick.AddListener([this] { CloseFullScreen(); });
    else Debug::LogError("Ad overlay: " + settings_.fullScreenPrefab + " has no button \"Close\"");
    // Saved before the freeze, because CloseFullScreen puts this value back.
    savedTimeScale_ = Time::TimeScale();
    Time::SetTimeScale(0);
    ++shown_[current_.kind];
    return true;
}

void AdOverlay::CloseFullScreen() {
    // Tests the raw pointer, not the Ref, so that an ad whose objects are already gone can still
    // be closed. A second close finds null here and does not run onClosed again.
    if (!fullScreen_) return;
    if (GameObject* root = fullScreenRef_.Get()) Object::Destroy(*root);
    fullScreen_ = nullptr;
    fullScreenRef_ = Ref<GameObject>();
    countdownLeft_ = 0;
    Time::SetTimeScale(savedTimeScale_);
    // The callback is taken out and the state cleared before it runs, so onClosed may show the
    // next ad at once without being refused or having its request overwritten.
    auto closed = std::move(current_.onClosed);
    current_ = FullScreenAdRequest{};
    if (closed) closed();
}

void AdOverlay::Tick() {
    if (!fullScreen_) return;
    if (fullScreenRef_ == nullptr) {
        // Something else destroyed the ad's objects: end it as closed, so the game does not stay frozen.
        CloseFullScreen();
        return;
    }
    // The game stays frozen under the ad even when something sets its time scale meanwhile; that
    // scale is the one restored when the ad closes.
    if (Time::TimeScale() != 0) {
        savedTimeScale_ = Time::TimeScale();
        Time::SetTimeScale(0);
    }
    if (countdownLeft_ <= 0 || rewardTimeReached_) return;
    // Unscaled time, since the scaled clock stands still while the ad is up.
    countdownLeft_ = std::max(0.0, countdownLeft_ - engine_.TimeData().unscaledDeltaTime);
    if (countdownLeft_ <= 1e-6) {
        countdownLeft_ = 0;
        rewardTimeReached_ = true;
        if (Transform* countdown = fullScreen_->GetTransform().Find("Countdown"))
            countdown->GetGameObject().SetActive(false);
        // Reaching the reward time does not close the ad; it stays up until CloseFullScreen.
        if (current_.onRewardTime) current_.onRewardTime();
        return;
    }
    SetText(*fullScreen_, "Countdown", CountdownText(countdownLeft_));
}

const AdCreative& AdOverlay::NextCreative() {
    // Read at the first request, so an engine that never needs a creative never opens the
    // inventory.
    if (!inventory_) inventory_ = AdInventory::LoadFile(settings_.inventory);
    return inventory_->Next();
}

int AdOverlay::ShownCount(const std::string& kind) const {
    auto it = shown_.find(kind);
    return it == shown_.end() ? 0 : it->second;
}

// Records the choice only; the objects are built by the first ShowStrip. A custom position set
// earlier still wins over the one given here.
void AdOverlay::CreateStrip(AdStripKind kind, AdStripPosition position) {
    Strip& s = StripOf(kind);
    s.position = position;
    s.created = true;
}

// Takes effect at the next ApplyStrip, that is, when the strip is next shown or moved.
void AdOverlay::SetStripBackground(AdStripKind kind, Color color) { StripOf(kind).background = color; }

void AdOverlay::SetStripPosition(AdStripKind kind, Vector2 canvasUnits) {
    Strip& s = StripOf(kind);
    s.customPosition = canvasUnits;
    // The null creative moves the strip but keeps the ad it already displays.
    if (s.root) ApplyStrip(s, nullptr);
}

// Needs a live s.root; both callers check it first.
void AdOverlay::ApplyStrip(Strip& s, const AdCreative* creative) {
    GameObject& root = *s.root;
    if (creative) FillCreative(root, *creative, "Strip");
    if (auto* background = Part<Image>(root, "Strip")) background->SetColor(s.background);
    auto* rect = Part<RectTransform>(root, "Strip");
    if (!rect) return;
    Vector2 anchor{0.5f, 0.0f};
    switch (s.position) {
        case AdStripPosition::BottomCenter: anchor = {0.5f, 0.0f}; break;
        case AdStripPosition::TopCenter: anchor = {0.5f, 1.0f}; break;
        case AdStripPosition::CenterLeft: anchor = {0.0f, 0.5f}; break;
        case AdStripPosition::Centered: anchor = {0.5f, 0.5f}; break;
    }
    if (s.customPosition) {
        // Density-independent pixels from the top-left corner, as the networks count them.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        // The y axis of the canvas points up, hence the minus: a custom position of (10, 20)
        // becomes (10, -20), 20 units below the top edge.
        rect->SetAnchoredPosition({s.customPosition->x, -s.customPosition->y});
    } else {
        rect->SetAnchors(anchor, anchor);
        // Using the anchor as pivot keeps the strip inside the canvas: at TopCenter, (0.5, 1), its
        // top edge lies on the canvas's top edge.
        rect->SetPivot(anchor);
        rect->SetAnchoredPosition({0, 0});
    }
}

void AdOverlay::ShowStrip(AdStripKind kind, const AdCreative& creative) {
    Strip& s = StripOf(kind);
    if (!s.created) return;
    // Built once and then reused; hiding only deactivates the objects.
    if (!s.root) {
        GameObject* built = Build(kind == AdStripKind::Banner ? settings_.bannerPrefab : settings_.mrecPrefab);
        if (!built) return;
        s.root = Ref<GameObject>(built);
    }
    ApplyStrip(s, &creative);
    s.root->SetActive(true);
    s.visible = true;
}

void AdOverlay::HideStrip(AdStripKind kind) {
    Strip& s = StripOf(kind);
    if (s.root) s.root->SetActive(false);
    s.visible = false;
}

bool AdOverlay::StripVisible(AdStripKind kind) const {
    const Strip& s = StripOf(kind);
    // A strip whose objects were destroyed elsewhere counts as not visible, whatever the flag
    // says.
    return s.visible && s.root != nullptr;
}

}  // namespace engine
