#pragma once
// Values the local ad networks hand to their callers: ad information, errors, paid values.
#include <cstdint>
#include <string>

namespace engine {

// What the mediation network tells about a shown or loaded ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;      // "INTER", "REWARDED", "BANNER", "MREC", "APPOPEN"
    std::string networkName;   // the network that filled the ad
    double revenue = 0;        // US dollars per impression
    std::string waterfallName; // the waterfall that produced the ad
    std::string ToWaterfallText() const { return "waterfall " + waterfallName + " (" + networkName + ")"; }
};

// A load or display error. `mediatedNetworkErrorMessage` and `mediatedNetworkErrorCode` name the
// network inside the mediation that failed.
struct AdError {
    int code = 0;
    std::string codeName;  // "NoFill", "DisplayFailed", "NoNetwork", ...
    std::string message;
    std::string mediatedNetworkErrorMessage;
    int mediatedNetworkErrorCode = 0;
};

// An amount in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    std::string ToString() const {
        return "AdValue{value=" + std::to_string(valueMicros) + ", currency=" + currencyCode + "}";
    }
};

}  // namespace engine
