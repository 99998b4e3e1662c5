/*
 * Simulates a mediation network from loaded settings: start-up, two overlay strips and three
 * full-screen formats. Strip creation and showing go through CreateStrip and ShowStrip, which
 * receive the unit, events and settings of the banner or the MREC. Results come back later through
 * posts_. CreateBanner or CreateMRec has to precede the matching show, which otherwise does
 * nothing.
 */
#include "engine/services/MediationAdNetwork.h"

#include "engine/core/Debug.h"
#include "engine/routine/MainThreadQueue.h"

namespace engine {

// settings_ and posts_ are declared before the three formats because these keep references to
// them; members are built in declaration order, so moving them below would hand the formats
// unbuilt objects.
MediationAdNetwork::MediationAdNetwork(Engine& engine)
    : settings_(AdNetworkSettings::Load()),
      posts_(engine),
      interstitial_("INTER", "interstitial", settings_.mediation, settings_.mediation.interstitial, posts_),
      rewarded_("REWARDED", "rewarded", settings_.mediation, settings_.mediation.rewarded, posts_),
      appOpen_("APPOPEN", "mediationAppOpen", settings_.mediation, settings_.mediation.appOpen, posts_) {}

MediationAdNetwork::~MediationAdNetwork() = default;

MediationAdNetwork& MediationAdNetwork::Current() { return Engine::Current().Service<MediationAdNetwork>(); }

void MediationAdNetwork::InitializeSdk() {
    // A second call is ignored both during the delay and after the start.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    if (sdkKey_.empty()) Debug::LogWarning("Mediation network: started without an SDK key");
    MainThreadQueue& queue = Engine::Current().Queue();
    const std::string country = settings_.mediation.countryCode;
    posts_.After(settings_.mediation.initDelay, [this, &queue, country] {
        // The network finishes starting on a thread of its own and hands its answer to the main
        // thread; the worker is joined here so that it never outlives the engine.
        std::thread worker([this, &queue, country] {
            // Posted so that the flags and the event are handled on the main thread; both flags
            // change before the event, so a handler already sees IsInitialized() as true.
            queue.Post([this, country] {
                initializing_ = false;
                initialized_ = true;
                configuration_.countryCode = country;
                OnSdkInitializedEvent(configuration_);
            });
        });
        worker.join();
    });
}

void MediationAdNetwork::ShowMediationDebugger() { Debug::Log("Mediation network: the debugger has nothing to show"); }

void MediationAdNetwork::CreateStrip(StripUnit& unit, AdStripKind kind, MediationStripEvents& events,
                                     const AdFormatSettings& format, const std::string& adUnitId,
                                     AdStripPosition position) {
    unit.adUnitId = adUnitId;
    unit.created = true;
    AdOverlay::Current().CreateStrip(kind, position);
    // Decided at the request, so the outcome follows call order, not completion order. Banner and
    // MREC share the counter: creating one and then the other first uses 0 and 1.
    const bool fails = AdNetworkSettings::Fails(format.failLoads, stripLoads_++);
    // unit and events are captured by reference, so they must be objects that outlive the post, as
    // the members passed here are; format is copied.
    posts_.After(format.loadDelay, [&unit, &events, adUnitId, fails, format, this] {
        if (fails) {
            events.OnAdLoadFailedEvent(adUnitId, AdError{204, "NoFill", "No Fill", "", 0});
            return;
        }
        unit.loaded = true;
        events.OnAdLoadedEvent(adUnitId, AdInfo{adUnitId, "", settings_.mediation.networkName, format.revenue, "Local"});
    });
}

void MediationAdNetwork::ShowStrip(StripUnit& unit, AdStripKind kind, MediationStripEvents& events,
                                   const AdFormatSettings& format, const std::string& adUnitId) {
    // Each kind has one unit: after CreateBanner("a") and CreateBanner("b"), showing "a" does
    // nothing.
    if (!unit.created || unit.adUnitId != adUnitId) return;
    AdOverlay& overlay = AdOverlay::Current();
    overlay.ShowStrip(kind, overlay.NextCreative());
    // The strip is shown even before its load ends, but revenue is reported for a loaded unit
    // only.
    if (!unit.loaded) return;
    AdInfo info{adUnitId, kind == AdStripKind::Banner ? "BANNER" : "MREC", settings_.mediation.networkName,
                format.revenue, "Local"};
    posts_.Soon([&events, adUnitId, info] { events.OnAdRevenuePaidEvent(adUnitId, info); });
}

void MediationAdNetwork::CreateBanner(const std::string& adUnitId, AdStripPosition position) {
    CreateStrip(banner_, AdStripKind::Banner, BannerEvents, settings_.mediation.banner, adUnitId, position);
}
// The unit id is ignored: the colour applies to the one banner strip.
void MediationAdNetwork::SetBannerBackgroundColor(const std::string&, Color color) {
    AdOverlay::Current().SetStripBackground(AdStripKind::Banner, color);
}
void MediationAdNetwork::ShowBanner(const std::string& adUnitId) {
    ShowStrip(banner_, AdStripKind::Banner, BannerEvents, settings_.mediation.banner, adUnitId);
}
void MediationAdNetwork::HideBanner(const std::string& adUnitId) {
    if (banner_.adUnitId == adUnitId) AdOverlay::Current().HideStrip(AdStripKind::Banner);
}
void MediationAdNetwork::CreateMRec(const std::string& adUnitId, AdStripPosition position) {
    CreateStrip(mrec_, AdStripKind::Mrec, MrecEvents, settings_.mediation.mrec, adUnitId, position);
}
void MediationAdNetwork::UpdateMRecPosition(const std::string& adUnitId, float x, float y) {
    if (mrec_.adUnitId == adUnitId) AdOverlay::Current().SetStripPosition(AdStripKind::Mrec, {x, y});
}
void MediationAdNetwork::ShowMRec(const std::string& adUnitId) {
    ShowStrip(mrec_, AdStripKind::Mrec, MrecEvents, settings_.mediation.mrec, adUnitId);
}
void MediationAdNetwork::HideMRec(const std::string& adUnitId) {
    if (mrec_.adUnitId == adUnitId) AdOverlay::Current().HideStrip(AdStripKind::Mrec);
}

}  // namespace engine
