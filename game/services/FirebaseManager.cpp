/*
 * Brings up analytics, push messages and remote configuration through a chain of callbacks, and
 * turns ad and level happenings into analytics events. Initialize fills remoteDiction with
 * defaults; the dependency check then leads to InitializeFirebase, registration of the defaults, a
 * fetch, an activation and CopyActivatedValues, in that order. The callbacks hold a Ref to the
 * manager and test it before use, since it may be gone when an answer arrives. Events pass once
 * isInitialized is set, which happens before the fetch, so they do not wait for remote values.
 */
#include "game/services/FirebaseManager.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/services/MediationAdNetwork.h"
#include "engine/storage/Preferences.h"

namespace {

// These names are keys both in remoteDiction and at the remote service, so renaming one here also
// changes what is asked of the service.
constexpr const char* kAfkInter = "afk_inter";
constexpr const char* kAfkInterTimer = "afk_inter_timer";
// Beyond a day between two interstitials a remote value is taken as a mistake.
constexpr double kLongestSaneInterval = 86400.0;
// LocalNowText writes this format and CheckValidDay parses it, so the two must keep sharing it;
// times already stored in another format may no longer parse.
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

// Default stream formatting drops trailing zeros: 15.0f gives "15", where std::to_string would
// give "15.000000".
std::string FloatText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string LocalNowText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own buffer, whereas localtime would return a shared static
    // one.
    localtime_r(&now, &local);
    std::ostringstream out;
    out << std::put_time(&local, kDateFormat);
    return out.str();
}

}  // namespace

void FirebaseManager::Initialize() {
    // The flag is not cleared anywhere in this class, so later calls return at once, even after a
    // failed dependency check.
    if (_isBeingInitialize) return;
    _isBeingInitialize = true;
    // The defaults go in before any asynchronous step, so GetInterCappingTime can answer 15
    // seconds from the start, and the same map is later given to the service as its defaults.
    remoteDiction[kInterCappingKey] = _interCappingDefault;
    remoteDiction[kAfkInter] = std::string("on");
    remoteDiction[kAfkInterTimer] = 12.0f;
    engine::Ref<FirebaseManager> self(this);
    engine::AnalyticsService::Current().CheckAndFixDependenciesAsync([self](engine::DependencyStatus status) {
        if (self == nullptr) return;
        if (status != engine::DependencyStatus::Available) {
            engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                    engine::DependencyStatusName(status));
            return;
        }
        // Analytics opens here, ahead of the remote values; a fetch that fails later does not
        // close it again.
        self->InitializeFirebase();
        engine::RemoteConfigService::Defaults defaults(self->remoteDiction.begin(), self->remoteDiction.end());
        engine::RemoteConfigService::Current().SetDefaultsAsync(defaults, [self] {
            if (self != nullptr) self->FetchDataAsync();
        });
        engine::Debug::Log("Firebase Initialized");
    });
}

void FirebaseManager::InitializeFirebase() {
    engine::AnalyticsService::Current().SetAnalyticsCollectionEnabled(true);
    engine::PushService& push = engine::PushService::Current();
    push.SetTokenRegistrationOnInitEnabled(true);
    push.TokenReceived.Add(this, &FirebaseManager::OnTokenReceived);
    push.MessageReceived.Add(this, &FirebaseManager::OnMessageReceived);
    subscribedToPush_ = true;
    // Set last, because the event senders go by this flag: until then they drop their events, and
    // afterwards collection is enabled and the push handlers are attached.
    isInitialized = true;
}

void FirebaseManager::OnDestroy() {
    // Without a subscription there is nothing to undo, and the push service is asked for only
    // while an engine still exists.
    if (!subscribedToPush_ || !engine::Engine::HasCurrent()) return;
    engine::PushService& push = engine::PushService::Current();
    push.MessageReceived.Remove(this, &FirebaseManager::OnMessageReceived);
    push.TokenReceived.Remove(this, &FirebaseManager::OnTokenReceived);
    subscribedToPush_ = false;
}

void FirebaseManager::FetchDataAsync() {
    engine::Debug::Log("Fetching data...");
    engine::Ref<FirebaseManager> self(this);
    engine::RemoteConfigService::Current().FetchAsync(0, [self](engine::RemoteTaskEnd end) {
        if (self != nullptr) self->FetchComplete(end);
    });
}

// The end passed in only picks the log line. Whether values are activated depends on the service's
// lastFetchStatus, which is read separately.
void FirebaseManager::FetchComplete(engine::RemoteTaskEnd end) {
    if (end == engine::RemoteTaskEnd::Canceled) engine::Debug::Log("Fetch canceled.");
    else if (end == engine::RemoteTaskEnd::Faulted) engine::Debug::Log("Fetch encountered an error.");
    else engine::Debug::Log("Fetch completed successfully!");

    engine::RemoteConfigService& remote = engine::RemoteConfigService::Current();
    const engine::RemoteConfigInfo& info = remote.Info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success: {
            engine::Ref<FirebaseManager> self(this);
            // The reported bool is ignored: the values are copied whatever activation says about
            // them.
            remote.ActivateAsync([self](bool) {
                if (self != nullptr) self->CopyActivatedValues();
            });
            break;
        }
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                engine::Debug::Log("Fetch throttled until " + info.throttledEndTime);
            else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
                engine::Debug::Log("Error");
            break;
        case engine::LastFetchStatus::Pending: engine::Debug::Log("Latest Fetch call still pending."); break;
    }
}

// Copies the activated values into remoteDiction, where the rest of the class reads them. For the
// interval, a remote 30 replaces the default 15 and 0 is accepted as well, while 90000 lies above
// 86400 and is refused, leaving the entry as it was.
void FirebaseManager::CopyActivatedValues() {
    engine::RemoteConfigService& remote = engine::RemoteConfigService::Current();
    const std::string afkInter = remote.GetValue(kAfkInter).StringValue();
    const double afkTimer = remote.GetValue(kAfkInterTimer).DoubleValue();
    const double capping = remote.GetValue(kInterCappingKey).DoubleValue();
    // An empty text keeps the earlier entry, which is "on" until a copy has changed it.
    if (!afkInter.empty()) remoteDiction[kAfkInter] = afkInter;
    remoteDiction[kAfkInterTimer] = static_cast<float>(afkTimer);
    // The interval paces every interstitial: a value that is not a finite number of seconds in a
    // sane range would stop or flood them, so the default stays.
    if (std::isfinite(capping) && capping >= 0 && capping <= kLongestSaneInterval)
        remoteDiction[kInterCappingKey] = static_cast<float>(capping);
    else
        engine::Debug::LogError("Remote value \"inter_ads_capping\" is not a number of seconds from 0 to 86400; "
                                "the default " + FloatText(GetInterCappingTime()) + " stays");
    engine::Debug::Log("Success: inter capping" + FloatText(GetInterCappingTime()));
    const auto* afkText = std::get_if<std::string>(&remoteDiction[kAfkInter]);
    engine::Debug::Log("Success afk_inter: " + (afkText ? *afkText : std::string()));
    // std::get throws when the variant holds the other type; the float stored under this key a few
    // steps earlier rules that out.
    engine::Debug::Log("Success afk_inter_timer: " + FloatText(std::get<float>(remoteDiction[kAfkInterTimer])));
    // Reached only through a successful fetch, so when the first fetch fails IsRemoteDataReady
    // stays false and the defaults remain in use.
    isRemoteDataReady = true;
}

// The default answers both for a missing key and for an entry that holds text, since std::get_if
// returns null for the wrong type instead of throwing.
float FirebaseManager::GetInterCappingTime() const {
    auto it = remoteDiction.find(kInterCappingKey);
    if (it == remoteDiction.end()) return _interCappingDefault;
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    return _interCappingDefault;
}

void FirebaseManager::SendNormalEvent(const std::string& eventKey,
                                      const std::vector<engine::AnalyticsParameter>& parameters) {
    // Events sent before initialization are dropped, not queued for later.
    if (!isInitialized) return;
    engine::AnalyticsService::Current().LogEvent(eventKey, parameters);
}

bool FirebaseManager::IsInternetAvailable() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// Reachability is asked at the moment the failure is reported, and the event name keeps failures
// without a network apart from the others.
void FirebaseManager::OnAdsInterLoadedFail(const std::string& errorMsg) {
    SendNormalEvent(IsInternetAvailable() ? "ads_inter_loaded_fail" : "ads_inter_loaded_fail_no_internet",
                    {{"errormsg", LimitLength(errorMsg, kErrorTextLength)}});
}

void FirebaseManager::OnAdsInterShow() { SendNormalEvent("ad_inter_show", {{"placement", std::string()}}); }

void FirebaseManager::OnAdsInterFail(const std::string& errorMsg) {
    SendNormalEvent("ad_inter_fail", {{"errormsg", LimitLength(errorMsg, kErrorTextLength)}});
}

void FirebaseManager::OnAdsRewardLoadedFail(const std::string& errorMsg) {
    SendNormalEvent(IsInternetAvailable() ? "ads_reward_loaded_fail" : "ads_reward_loaded_fail_no_internet",
                    {{"errormsg", LimitLength(errorMsg, kErrorTextLength)}});
}

void FirebaseManager::OnAdsRewardShow(const std::string& placement) {
    SendNormalEvent("ads_reward_show", {{"placement", placement}});
}

void FirebaseManager::OnAdsRewardFail(const std::string& placement, const std::string& errorMsg) {
    SendNormalEvent("ads_reward_fail", {{"placement", placement}, {"errormsg", LimitLength(errorMsg, kErrorTextLength)}});
}

void FirebaseManager::OnLevelStartEvent(const std::string& currentMoneyVal) {
    SendNormalEvent("level_start", {{"current_gold", currentMoneyVal}});
}

void FirebaseManager::OnAdRevenuePaidEvent(const engine::AdInfo& adInfo) {
    if (!isInitialized) return;
    SendNormalAdsImpression(adInfo);
}

// The country code is read from the mediation configuration at the time of sending. The revenue
// goes out as it stands, without the division that the AdValue senders apply.
void FirebaseManager::SendNormalAdsImpression(const engine::AdInfo& adInfo) {
    if (!isInitialized) return;
    engine::MediationAdNetwork& network = engine::MediationAdNetwork::Current();
    engine::AnalyticsService::Current().LogEvent(
        "ad_impression", {{"ad_platform", std::string("AppLovin")},
                          {"ad_source", adInfo.networkName},
                          {"ad_unit_name", adInfo.adUnitIdentifier},
                          {"ad_format", adInfo.adFormat},
                          {"value", adInfo.revenue},
                          {"country_code", network.Configuration().countryCode},
                          {"currency", std::string("USD")}});
}

// The paid amount arrives in millionths of the currency unit, so 2500000 micros are sent as 2.5;
// dividing by a double keeps the fraction.
void FirebaseManager::OnAOAPaidEvent(const engine::AdValue& value) {
    if (!isInitialized) return;
    engine::AnalyticsService::Current().LogEvent(
        "ad_impression", {{"ad_platform", std::string("AdMob")},
                          {"ad_source", std::string("AdMob")},
                          {"ad_unit_name", std::string()},
                          {"ad_format", std::string("AOA")},
                          {"value", static_cast<double>(value.valueMicros) / 1000000.0},
                          {"country_code", std::string()},
                          {"currency", value.currencyCode}});
}

void FirebaseManager::SendImpressionSuccessEvent(const std::optional<engine::AdValue>& value) {
    if (!isInitialized) return;
    engine::Debug::Log("ImpressionSuccessEvent impressionData = " + (value ? value->ToString() : std::string()));
    if (!value) return;
    engine::AnalyticsService::Current().LogEvent(
        "ad_impression", {{"ad_platform", std::string("ironSource")},
                          {"ad_source", std::string("AdMob")},
                          {"ad_unit_name", std::string("NativeAd")},
                          {"ad_format", std::string("NativeAd")},
                          {"currency", std::string("USD")},
                          {"value", static_cast<double>(value->valueMicros) / 1000000.0}});
}

// Walks whole UTF-8 sequences, counting characters in one variable and bytes in another. With
// maxLength 2, "aéb" takes one byte for "a" and two for "é"; at byte 3 the count is 2, so the
// first three bytes, "aé", are returned.
std::string FirebaseManager::LimitLength(const std::string& source, int maxLength) {
    if (maxLength <= 0) return {};
    size_t i = 0;
    int characters = 0;
    while (i < source.size()) {
        // Tested before the next sequence is read, so the cut falls between characters. A text of
        // exactly maxLength characters ends the loop first and comes back whole.
        if (characters == maxLength) return source.substr(0, i);
        const unsigned char lead = static_cast<unsigned char>(source[i]);
        // The high bits of the lead byte give the sequence length: 0x41 means one byte, 0xC3 two,
        // 0xE2 three and 0xF0 four. A stray continuation byte such as 0xA9 matches none of the
        // patterns and counts as one.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A broken sequence counts its lead byte as one character rather than swallowing what follows.
        for (size_t k = 1; k < length; ++k)
            if (i + k >= source.size() || (static_cast<unsigned char>(source[i + k]) & 0xC0) != 0x80) length = 1;
        i += length;
        ++characters;
    }
    return source;
}

void FirebaseManager::OnTokenReceived(engine::PushToken) {
    // The registration token is a credential of this device: it is neither logged nor stored.
}

void FirebaseManager::OnMessageReceived(engine::PushMessage message) {
    // Only the sender is written to the log, not the content of the message.
    engine::Debug::Log("Received a new message from: " + message.from);
}

// Compares calendar days, not elapsed hours: a check stored at 23:50 and repeated at 00:10 the
// next night is one day apart, so an interval of 1 is met after twenty minutes. A stored day in
// the future gives a negative count.
bool FirebaseManager::CheckValidDay(const std::string& lastCheckTime, int dayInterval) const {
    std::tm parsed{};
    std::istringstream in(lastCheckTime);
    in >> std::get_time(&parsed, kDateFormat);
    // A time that cannot be parsed counts as due, as does one that mktime cannot convert.
    if (in.fail()) return true;
    parsed.tm_hour = parsed.tm_min = parsed.tm_sec = 0;
    // A negative value lets mktime work out whether daylight saving applies on that day. Midnights
    // can then lie 23 or 25 hours apart, and the rounding further down still makes that one day:
    // 82800 / 86400 is about 0.96.
    parsed.tm_isdst = -1;
    std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    today.tm_hour = today.tm_min = today.tm_sec = 0;
    today.tm_isdst = -1;
    const std::time_t stored = std::mktime(&parsed), current = std::mktime(&today);
    if (stored == -1 || current == -1) return true;
    // Days from the stored day to today.
    const long days = std::lround(std::difftime(current, stored) / 86400.0);
    return days >= dayInterval;
}

// With nothing stored this returns the present time but does not save it, so CheckValidDay would
// find zero days passed.
std::string FirebaseManager::GetLTVD1LastCheckTime() const {
    return engine::Preferences::GetString("LVTD1_LastCheckTIme", LocalNowText());
}
void FirebaseManager::SetLTVD1LastCheckTime(const std::string& time) {
    engine::Preferences::SetString("LVTD1_LastCheckTIme", time);
}
double FirebaseManager::GetLTVD1Rev() const { return engine::Preferences::GetFloat("LVTD1_Rev", 0.0f); }
// The preference holds a float, so a double is rounded to roughly seven significant digits:
// 16777217 is kept as 16777216.
void FirebaseManager::SetLTVD1Rev(double value) { engine::Preferences::SetFloat("LVTD1_Rev", static_cast<float>(value)); }
