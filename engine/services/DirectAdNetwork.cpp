#include "engine/services/DirectAdNetwork.h"

#include <thread>

#include "engine/routine/MainThreadQueue.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/DirectAppOpenAd.h"
#include "engine/services/DirectNativeAd.h"
#include "engine/services/DirectNativeAdLoader.h"

namespace engine {

DirectAdNetwork::DirectAdNetwork(Engine& engine) : settings_(AdNetworkSettings::Load()), posts_(engine) {}

DirectAdNetwork::~DirectAdNetwork() = default;

DirectAdNetwork& DirectAdNetwork::Current() { return Engine::Current().Service<DirectAdNetwork>(); }

void DirectAdNetwork::Initialize(std::function<void(DirectInitializationState)> onComplete) {
    if (started_) return;
    started_ = true;
    posts_.After(settings_.direct.initDelay, [onComplete = std::move(onComplete)] {
        // The answer comes from a thread of the network's own; joined so it never outlives the engine.
        std::thread worker([&onComplete] {
            if (onComplete) onComplete(DirectInitializationState::Ready);
        });
        worker.join();
    });
}

void DirectAdNetwork::RunOnMainThread(std::function<void()> action) { posts_.Soon(std::move(action)); }

void DirectAdNetwork::LoadAppOpenAd(const std::string& adUnitId, AppOpenLoaded onLoaded) {
    const AdFormatSettings& f = settings_.direct.appOpen;
    const bool fails = AdNetworkSettings::Fails(f.failLoads, appOpenLoads_++);
    // Unit ids are settings: they stay out of error texts, which reach the log.
    (void)adUnitId;
    posts_.After(f.loadDelay, [onLoaded = std::move(onLoaded), fails] {
        if (!onLoaded) return;
        if (fails) onLoaded(nullptr, AdError{3, "NoFill", "No fill.", "", 0});
        else onLoaded(std::make_shared<DirectAppOpenAd>(), std::nullopt);
    });
}

void DirectAdNetwork::ShowAppOpen(const std::shared_ptr<DirectAppOpenAd>& ad) {
    auto fail = [this, ad](std::string why) {
        posts_.Soon([ad, why] { ad->OnAdFullScreenContentFailed(AdError{1, "DisplayFailed", why, "", 0}); });
    };
    if (ad->shown_) return fail("The ad has already been shown");
    ad->shown_ = true;
    const AdFormatSettings& f = settings_.direct.appOpen;
    if (AdNetworkSettings::Fails(f.displayFails, appOpenShows_++)) return fail("The ad failed to present");
    AdOverlay& overlay = AdOverlay::Current();
    FullScreenAdRequest request;
    request.kind = "appOpen";
    request.creative = overlay.NextCreative();
    request.onClosed = [this, ad] { posts_.Soon([ad] { ad->OnAdFullScreenContentClosed(); }); };
    if (!overlay.ShowFullScreen(std::move(request))) return fail("Another ad is on screen");
    AdValue paid{f.revenueMicros, f.currency};
    posts_.Soon([ad, paid] {
        ad->OnAdFullScreenContentOpened();
        ad->OnAdImpressionRecorded();
        ad->OnAdPaid(paid);
    });
}

std::shared_ptr<DirectNativeAdLoader> DirectAdNetwork::CreateNativeAdLoader(const std::string& adUnitId) {
    return std::make_shared<DirectNativeAdLoader>(adUnitId);
}

void DirectAdNetwork::LoadNative(const std::shared_ptr<DirectNativeAdLoader>& loader) {
    const AdFormatSettings& f = settings_.direct.native;
    const bool fails = AdNetworkSettings::Fails(f.failLoads, nativeLoads_++);
    posts_.After(f.loadDelay, [this, loader, fails] {
        if (fails) {
            loader->OnAdFailedToLoad(AdError{3, "NoFill", "No fill.", "", 0});
            return;
        }
        const AdFormatSettings& native = settings_.direct.native;
        auto ad = std::make_shared<DirectNativeAd>(AdOverlay::Current().NextCreative(), settings_.direct.sourceName,
                                                   AdValue{native.revenueMicros, native.currency}, loader);
        loader->OnNativeAdLoaded(ad);
    });
}

void DirectAdNetwork::RecordNativeImpression(std::weak_ptr<DirectNativeAdLoader> loader,
                                             std::shared_ptr<DirectNativeAd> ad, AdValue paid) {
    posts_.Soon([loader, ad, paid] {
        if (auto l = loader.lock()) l->OnNativeAdImpression();
        ad->OnPaidEvent(paid);
    });
}

}  // namespace engine
