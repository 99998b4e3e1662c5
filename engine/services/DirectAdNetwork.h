#pragma once
// The local direct ad network: an initialisation whose completion callback runs on a worker
// thread, a facility that runs an action on the main thread at the next frame, app-open ads and
// native ad loaders. Behaviour comes from the ad network settings. One per engine.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/services/AdTypes.h"
#include "engine/services/DelayedPosts.h"

namespace engine {

class DirectAppOpenAd;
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

    const AdNetworkSettings& Settings() const { return settings_; }

private:
    friend class DirectAppOpenAd;
    friend class DirectNativeAdLoader;
    friend class DirectNativeAd;
    void ShowAppOpen(const std::shared_ptr<DirectAppOpenAd>& ad);
    void LoadNative(const std::shared_ptr<DirectNativeAdLoader>& loader);
    void RecordNativeImpression(std::weak_ptr<DirectNativeAdLoader> loader, std::shared_ptr<DirectNativeAd> ad, AdValue paid);

    AdNetworkSettings settings_;
    DelayedPosts posts_;
    int appOpenLoads_ = 0, appOpenShows_ = 0, nativeLoads_ = 0;
    bool started_ = false;
};

}  // namespace engine
