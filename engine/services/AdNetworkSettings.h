#pragma once
// How the local ad networks behave: load delays, failing loads and displays, revenue, country.
// Read from assets/config/ad-networks.json, or from the file that KESTRELBY_AD_NETWORKS names, so
// tests and developers can drive the failure and pacing paths.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct AdFormatSettings {
    double loadDelay = 1.0;       // seconds of unscaled frame time from request to result
    int failLoads = 0;            // the first N loads fail; -1: every load fails
    int displayFails = 0;         // the first N shows fail to display; -1: every show fails
    double revenue = 0;           // US dollars per impression (mediation network)
    std::int64_t revenueMicros = 0;  // millionths per impression (direct network)
    std::string currency = "USD";
    double rewardSeconds = 0;     // rewarded: seconds the ad must run before it grants its reward
};

struct MediationSettings {
    double initDelay = 0.5;
    std::string countryCode = "US";
    std::string networkName = "LocalNetwork";
    AdFormatSettings interstitial, rewarded, appOpen, banner, mrec;
};

struct DirectNetworkSettings {
    double initDelay = 0.3;
    std::string sourceName = "LocalDirect";
    AdFormatSettings appOpen, native;
    AdFormatSettings interstitial, rewarded, banner, mrec;  // paths the game itself never starts
};

struct AdPresentationSettings {
    std::string fullScreenPrefab = "prefabs/ads/FullScreenAd.json";
    std::string bannerPrefab = "prefabs/ads/Banner.json";
    std::string mrecPrefab = "prefabs/ads/Mrec.json";
    std::string inventory = "config/ad-inventory.json";
};

struct AdNetworkSettings {
    MediationSettings mediation;
    DirectNetworkSettings direct;
    AdPresentationSettings presentation;

    static constexpr const char* kEnvironmentVariable = "KESTRELBY_AD_NETWORKS";
    static constexpr const char* kDefaultFile = "config/ad-networks.json";

    // Throws std::runtime_error naming the field for a malformed document.
    static AdNetworkSettings FromJson(const nlohmann::json& document);
    // The file of the environment variable when set, else the assets' file. A file that cannot be
    // read or parsed is logged as an error and the built-in behaviour is used.
    static AdNetworkSettings Load();
    static AdNetworkSettings LoadFile(const std::string& path);
    // The settings in `text`, read from `path`; throws std::runtime_error naming the file.
    static AdNetworkSettings FromText(std::string_view text, const std::string& path);

    // Whether the `attempt`-th (counted from 0) load or show of a format fails.
    static bool Fails(int configured, int attempt) { return configured < 0 || attempt < configured; }
};

}  // namespace engine
