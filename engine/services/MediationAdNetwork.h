#pragma once
// The local mediation network: started with a key, it reports its initialisation from a worker
// thread (handled on the main thread), then serves interstitial, rewarded and app-open ads
// (MediationFullScreenAds) and a banner and an MREC drawn as strips on the ad overlay.
// Behaviour comes from the ad network settings. One per engine.
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/DelayedPosts.h"
#include "engine/services/MediationFullScreenAds.h"

namespace engine {

struct MediationSdkConfiguration {
    std::string countryCode;
};

// Events of a banner or an MREC unit.
struct MediationStripEvents {
    Multicast<std::string, AdInfo> OnAdLoadedEvent;
    Multicast<std::string, AdError> OnAdLoadFailedEvent;
    Multicast<std::string, AdInfo> OnAdClickedEvent;
    Multicast<std::string, AdInfo> OnAdRevenuePaidEvent;
    Multicast<std::string, AdInfo> OnAdExpandedEvent;
    Multicast<std::string, AdInfo> OnAdCollapsedEvent;
};

class MediationAdNetwork final : public EngineService {
public:
    explicit MediationAdNetwork(Engine& engine);
    ~MediationAdNetwork() override;
    static MediationAdNetwork& Current();

    Multicast<MediationSdkConfiguration> OnSdkInitializedEvent;

    // The key is held for the session only; it is never written anywhere.
    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    bool HasSdkKey() const { return !sdkKey_.empty(); }
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    const MediationSdkConfiguration& Configuration() const { return configuration_; }
    void ShowMediationDebugger();

    MediationFullScreenAds& Interstitial() { return interstitial_; }
    MediationFullScreenAds& Rewarded() { return rewarded_; }
    MediationFullScreenAds& AppOpen() { return appOpen_; }

    MediationStripEvents BannerEvents, MrecEvents;
    void CreateBanner(const std::string& adUnitId, AdStripPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void CreateMRec(const std::string& adUnitId, AdStripPosition position);
    void UpdateMRecPosition(const std::string& adUnitId, float x, float y);
    void ShowMRec(const std::string& adUnitId);
    void HideMRec(const std::string& adUnitId);

    const AdNetworkSettings& Settings() const { return settings_; }

private:
    struct StripUnit {
        std::string adUnitId;
        bool created = false, loaded = false;
    };
    void CreateStrip(StripUnit& unit, AdStripKind kind, MediationStripEvents& events, const AdFormatSettings& format,
                     const std::string& adUnitId, AdStripPosition position);
    void ShowStrip(StripUnit& unit, AdStripKind kind, MediationStripEvents& events, const AdFormatSettings& format,
                   const std::string& adUnitId);

    AdNetworkSettings settings_;
    DelayedPosts posts_;
    MediationFullScreenAds interstitial_, rewarded_, appOpen_;
    StripUnit banner_, mrec_;
    int stripLoads_ = 0;
    std::string sdkKey_;
    MediationSdkConfiguration configuration_;
    bool initialized_ = false, initializing_ = false;
};

}  // namespace engine
