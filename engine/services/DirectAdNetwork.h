#pragma once
// The local direct ad network: an initialisation whose completion callback runs on a worker
// thread, a facility that runs an action on the main thread at the next frame, app-open ads,
// native ad loaders, banner views and interstitial and rewarded ads. Behaviour comes from the ad network settings. One per engine.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/services/AdTypes.h"
#include "engine/services/DelayedPosts.h"
#include "engine/services/DirectBannerView.h"
#include "engine/services/DirectFullScreenAd.h"

namespace engine {

class DirectAppOpenAd;
class DirectBannerView;
class DirectFullScreenAd;
class DirectNativeAd;
class DirectNativeAdLoader;

enum class DirectInitializationState { Ready };

class DirectAdNetwork final : public EngineService {
public:
    explicit DirectAdNetwork(Engine& engine);
    ~DirectAdNetwork() override;
    static DirectAdNetwork& Current();

    // onComplete runs on a worker thread once the network has started.
    void Initialize(std::function<void(DirectInitializationState)> onComplete);
    // Runs the action on the main thread at the start of the next frame.
    void RunOnMainThread(std::function<void()> action);

    using AppOpenLoaded = std::function<void(std::shared_ptr<DirectAppOpenAd>, std::optional<AdError>)>;
    void LoadAppOpenAd(const std::string& adUnitId, AppOpenLoaded onLoaded);
    std::shared_ptr<DirectNativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId);
    std::shared_ptr<DirectBannerView> CreateBannerView(const std::string& adUnitId, DirectAdSize size,
                                                       DirectAdPosition position);
    // The result delivers the ad or an error, never both.
    using FullScreenLoaded = std::function<void(std::shared_ptr<DirectFullScreenAd>, std::optional<AdError>)>;
    void LoadInterstitialAd(const std::string& adUnitId, FullScreenLoaded onLoaded);
    void LoadRewardedAd(const std::string& adUnitId, FullScreenLoaded onLoaded);

    const AdNetworkSettings& Settings() const { return settings_; }

private:
    friend class DirectAppOpenAd;
    friend class DirectNativeAdLoader;
    friend class DirectNativeAd;
    friend class DirectBannerView;
    friend class DirectFullScreenAd;
    void ShowAppOpen(const std::shared_ptr<DirectAppOpenAd>& ad);
    void LoadNative(const std::shared_ptr<DirectNativeAdLoader>& loader);
    void LoadBanner(const std::shared_ptr<DirectBannerView>& view);
    void SetBannerVisible(const std::shared_ptr<DirectBannerView>& view, bool visible);
    void DestroyBanner(const std::shared_ptr<DirectBannerView>& view);
    void LoadFullScreen(DirectFullScreenFormat format, bool noUnit, FullScreenLoaded onLoaded);
    void ShowFullScreen(const std::shared_ptr<DirectFullScreenAd>& ad, std::function<void()> onUserEarnedReward);
    void RecordNativeImpression(std::weak_ptr<DirectNativeAdLoader> loader, std::shared_ptr<DirectNativeAd> ad, AdValue paid);

    AdNetworkSettings settings_;
    DelayedPosts posts_;
    int appOpenLoads_ = 0, appOpenShows_ = 0, nativeLoads_ = 0;
    int interstitialLoads_ = 0, interstitialShows_ = 0, rewardedLoads_ = 0, rewardedShows_ = 0;
    int bannerLoads_ = 0, mrecLoads_ = 0;
    // The view each overlay strip currently belongs to: an older view never hides a newer one.
    std::weak_ptr<DirectBannerView> bannerStrip_, mrecStrip_;
    bool started_ = false;
};

}  // namespace engine
