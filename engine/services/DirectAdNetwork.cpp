/*
 * Plays an ad network locally: the settings and a counter per format decide whether a load or show
 * fails, and AdOverlay does the drawing. Outcomes go through posts_, so no ad event is raised
 * inside the call that caused it. Loads answer after the format's loadDelay; a show answers in a
 * later frame with either a failure or the opened, impression and paid events. Posted work holds
 * shared pointers to its ad, view or loader, which keeps them alive until they have been told.
 */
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
    // Only the first call is answered; a later one returns without keeping its callback.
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
    // Decided when the load is requested, not when it ends, so failures follow the order of
    // requests. With failLoads 2, attempts 0 and 1 fail and the third load succeeds.
    const bool fails = AdNetworkSettings::Fails(f.failLoads, appOpenLoads_++);
    // Unit ids are settings: they stay out of error texts, which reach the log.
    (void)adUnitId;
    posts_.After(f.loadDelay, [onLoaded = std::move(onLoaded), fails] {
        if (!onLoaded) return;
        // The callback gets either an ad or an error, never both.
        if (fails) onLoaded(nullptr, AdError{3, "NoFill", "No fill.", "", 0});
        else onLoaded(std::make_shared<DirectAppOpenAd>(), std::nullopt);
    });
}

void DirectAdNetwork::ShowAppOpen(const std::shared_ptr<DirectAppOpenAd>& ad) {
    // Failures are posted too, so a caller can finish its own bookkeeping after the show call
    // before the event arrives.
    auto fail = [this, ad](std::string why) {
        posts_.Soon([ad, why] { ad->OnAdFullScreenContentFailed(AdError{1, "DisplayFailed", why, "", 0}); });
    };
    if (ad->shown_) return fail("The ad has already been shown");
    // Marked before the outcome is known: an ad that fails to present is used up, and showing it
    // again reports that it was already shown.
    ad->shown_ = true;
    const AdFormatSettings& f = settings_.direct.appOpen;
    if (AdNetworkSettings::Fails(f.displayFails, appOpenShows_++)) return fail("The ad failed to present");
    AdOverlay& overlay = AdOverlay::Current();
    FullScreenAdRequest request;
    request.kind = "appOpen";
    request.creative = overlay.NextCreative();
    // The overlay has restored the time scale by the time it calls this; the closed event follows
    // through the queue.
    request.onClosed = [this, ad] { posts_.Soon([ad] { ad->OnAdFullScreenContentClosed(); }); };
    if (!overlay.ShowFullScreen(std::move(request))) return fail("Another ad is on screen");
    AdValue paid{f.revenueMicros, f.currency};
    // Posted only once the overlay has accepted the ad, so a failed show raises no impression and
    // no paid value. All three events run in this order within one queued item.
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
    // The creative is taken when the delay has passed and only if the load succeeds, so a failed
    // load uses up nothing from the inventory.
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

std::shared_ptr<DirectBannerView> DirectAdNetwork::CreateBannerView(const std::string& adUnitId, DirectAdSize size,
                                                                    DirectAdPosition position) {
    return std::make_shared<DirectBannerView>(adUnitId, size, position);
}

void DirectAdNetwork::LoadBanner(const std::shared_ptr<DirectBannerView>& view) {
    if (view->destroyed_) return;
    const bool mrec = view->size_ == DirectAdSize::MediumRectangle;
    const AdFormatSettings& f = mrec ? settings_.direct.mrec : settings_.direct.banner;
    // The two sizes count their loads separately, so failing banners do not use up the failures
    // set for MRECs.
    const bool fails = AdNetworkSettings::Fails(f.failLoads, (mrec ? mrecLoads_ : bannerLoads_)++);
    posts_.After(f.loadDelay, [this, view, fails, mrec] {
        // The view may have been destroyed during the delay; it then gets no event and does not
        // reach the screen.
        if (view->destroyed_) return;
        if (fails) {
            view->OnBannerAdLoadFailed(AdError{3, "NoFill", "No fill.", "", 0});
            return;
        }
        // Must come before SetBannerVisible, which ignores views that are not loaded. CreateStrip
        // must come before it as well, because ShowStrip ignores a strip that was not created.
        view->loaded_ = true;
        AdOverlay::Current().CreateStrip(mrec ? AdStripKind::Mrec : AdStripKind::Banner,
                                         view->position_ == DirectAdPosition::Top ? AdStripPosition::TopCenter
                                                                                  : AdStripPosition::BottomCenter);
        // A filled view is on screen at once, as a banner is; the caller hides it if it must wait.
        SetBannerVisible(view, true);
        // Raised after the view is shown, so a handler that hides the view has the last word.
        view->OnBannerAdLoaded();
        const AdFormatSettings& format = mrec ? settings_.direct.mrec : settings_.direct.banner;
        AdValue paid{format.revenueMicros, format.currency};
        posts_.Soon([view, paid] {
            // The loaded handler, or other code running before this item, may have destroyed the
            // view.
            if (view->destroyed_) return;
            view->OnAdImpressionRecorded();
            view->OnAdPaid(paid);
        });
    });
}

void DirectAdNetwork::SetBannerVisible(const std::shared_ptr<DirectBannerView>& view, bool visible) {
    if (view->destroyed_ || !view->loaded_) return;
    const bool mrec = view->size_ == DirectAdSize::MediumRectangle;
    // The overlay has one strip per size, which several views may share. The weak pointer
    // remembers the view shown last without keeping it alive.
    std::weak_ptr<DirectBannerView>& strip = mrec ? mrecStrip_ : bannerStrip_;
    const AdStripKind kind = mrec ? AdStripKind::Mrec : AdStripKind::Banner;
    view->visible_ = visible;
    if (visible) {
        strip = view;
        // Each show takes a new creative, so hiding a view and showing it again changes the ad.
        AdOverlay::Current().ShowStrip(kind, AdOverlay::Current().NextCreative());
    } else if (strip.lock() == view) {
        AdOverlay::Current().HideStrip(kind);
    }
}

void DirectAdNetwork::DestroyBanner(const std::shared_ptr<DirectBannerView>& view) {
    if (view->destroyed_) return;
    // Hidden first, since SetBannerVisible does nothing once destroyed_ is set.
    SetBannerVisible(view, false);
    view->destroyed_ = true;
}

void DirectAdNetwork::LoadInterstitialAd(const std::string& adUnitId, FullScreenLoaded onLoaded) {
    // Only whether the id is empty is passed on, so the id itself cannot end up in an error.
    LoadFullScreen(DirectFullScreenFormat::Interstitial, adUnitId.empty(), std::move(onLoaded));
}

void DirectAdNetwork::LoadRewardedAd(const std::string& adUnitId, FullScreenLoaded onLoaded) {
    LoadFullScreen(DirectFullScreenFormat::Rewarded, adUnitId.empty(), std::move(onLoaded));
}

void DirectAdNetwork::LoadFullScreen(DirectFullScreenFormat format, bool noUnit, FullScreenLoaded onLoaded) {
    // Unit ids are settings: they stay out of error texts, which reach the log.
    if (noUnit) {
        // Answered without the load delay and before the counters, so a request with no unit does
        // not use up one of the configured failures.
        posts_.Soon([onLoaded = std::move(onLoaded)] {
            if (onLoaded) onLoaded(nullptr, AdError{1, "InvalidRequest", "No ad unit was given.", "", 0});
        });
        return;
    }
    const bool rewarded = format == DirectFullScreenFormat::Rewarded;
    const AdFormatSettings& f = rewarded ? settings_.direct.rewarded : settings_.direct.interstitial;
    const bool fails = AdNetworkSettings::Fails(f.failLoads, (rewarded ? rewardedLoads_ : interstitialLoads_)++);
    // The format travels with the ad, and ShowFullScreen later picks the settings and counters by
    // it.
    posts_.After(f.loadDelay, [onLoaded = std::move(onLoaded), fails, format] {
        if (!onLoaded) return;
        if (fails) onLoaded(nullptr, AdError{3, "NoFill", "No fill.", "", 0});
        else onLoaded(std::make_shared<DirectFullScreenAd>(format), std::nullopt);
    });
}

void DirectAdNetwork::ShowFullScreen(const std::shared_ptr<DirectFullScreenAd>& ad,
                                     std::function<void()> onUserEarnedReward) {
    auto fail = [this, ad](std::string why) {
        posts_.Soon([ad, why] { ad->OnAdFullScreenContentFailed(AdError{1, "DisplayFailed", why, "", 0}); });
    };
    // These two refusals come before the show counter, so they do not use up a configured display
    // failure.
    if (ad->destroyed_) return fail("The ad has been destroyed");
    if (ad->shown_) return fail("The ad has already been shown");
    ad->shown_ = true;
    const bool rewarded = ad->format_ == DirectFullScreenFormat::Rewarded;
    const AdFormatSettings& f = rewarded ? settings_.direct.rewarded : settings_.direct.interstitial;
    if (AdNetworkSettings::Fails(f.displayFails, (rewarded ? rewardedShows_ : interstitialShows_)++))
        return fail("The ad failed to present");
    AdOverlay& overlay = AdOverlay::Current();
    FullScreenAdRequest request;
    request.kind = rewarded ? "rewarded" : "interstitial";
    request.creative = overlay.NextCreative();
    if (rewarded) {
        request.rewardSeconds = f.rewardSeconds;
        // The overlay calls this when the countdown ends, while the ad is still open, so the
        // reward is queued ahead of the closed event. Closing the ad earlier raises the closed
        // event alone.
        request.onRewardTime = [this, onUserEarnedReward] {
            posts_.Soon([onUserEarnedReward] {
                if (onUserEarnedReward) onUserEarnedReward();
            });
        };
    }
    request.onClosed = [this, ad] { posts_.Soon([ad] { ad->OnAdFullScreenContentClosed(); }); };
    if (!overlay.ShowFullScreen(std::move(request))) return fail("Another ad is on screen");
    AdValue paid{f.revenueMicros, f.currency};
    // The paid value is copied into the work, and the ad is kept alive by it, so both are there
    // when the queue runs.
    posts_.Soon([ad, paid] {
        ad->OnAdFullScreenContentOpened();
        ad->OnAdImpressionRecorded();
        ad->OnAdPaid(paid);
    });
}

// The loader is held weakly and may be gone when the work runs; its impression event is then
// skipped. The ad is held strongly, so the paid event is still raised.
void DirectAdNetwork::RecordNativeImpression(std::weak_ptr<DirectNativeAdLoader> loader,
                                             std::shared_ptr<DirectNativeAd> ad, AdValue paid) {
    posts_.Soon([loader, ad, paid] {
        if (auto l = loader.lock()) l->OnNativeAdImpression();
        ad->OnPaidEvent(paid);
    });
}

}  // namespace engine
