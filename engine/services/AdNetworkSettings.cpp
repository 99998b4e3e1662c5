/*
 * Reads the ad network settings from JSON over built-in defaults. Each reader leaves its target
 * untouched when the key is absent, so a document needs to name only what it changes. Unknown
 * fields, wrong types and out-of-range numbers throw with the dotted place of the fault, and the
 * layers above add the file's path. Only the outermost loader catches: it logs the message and
 * returns the defaults whole, so a file is applied completely or not at all.
 */
#include "engine/services/AdNetworkSettings.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"
#include "engine/core/KeptFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;


// Makes a misspelt key an error instead of a setting that silently keeps its default. A new field
// must be added to the caller's list as well as read, or documents using it are refused.
void RefuseUnknown(const Json& object, const std::string& where, std::initializer_list<const char*> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (const char* k : known) found = found || it.key() == k;
        if (!found) throw std::runtime_error(where + ": unknown field \"" + it.key() + "\"");
    }
}

// The key must be present, so callers test for it first. The result refers into the parent
// document and is valid only as long as that is.
const Json& ObjectAt(const Json& parent, const char* key, const std::string& where) {
    const Json& v = parent.at(key);
    if (!v.is_object()) throw std::runtime_error(where + "." + key + ": must be an object");
    return v;
}

void ReadSeconds(const Json& o, const char* key, const std::string& where, double& out) {
    if (!o.contains(key)) return;
    const Json& v = o.at(key);
    // The type test comes first because reading a non-number as double would throw the library's
    // own error, without the place in the document.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
        throw std::runtime_error(where + "." + key + ": must be a number of seconds >= 0");
    out = v.get<double>();
}

// Accepts -1 to 1000000, so the final conversion to int cannot overflow. The test is on the stored
// JSON type: 2 passes, 2.0 is a floating-point number and is refused.
void ReadCount(const Json& o, const char* key, const std::string& where, int& out) {
    if (!o.contains(key)) return;
    const Json& v = o.at(key);
    // An unsigned number is checked as such: read as long long, 2^64-1 would be -1.
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<unsigned long long>() > 1000000) ||
        v.get<long long>() < -1 || v.get<long long>() > 1000000)
        throw std::runtime_error(where + "." + key + ": must be a whole number >= -1 (-1: always)");
    out = v.get<int>();
}

void ReadText(const Json& o, const char* key, const std::string& where, std::string& out) {
    if (!o.contains(key)) return;
    if (!o.at(key).is_string()) throw std::runtime_error(where + "." + key + ": must be a string");
    out = o.at(key).get<std::string>();
}

// The last parameter is both the defaults and the result: it is taken by value, overwritten field
// by field and returned. A section holding only loadDelay thus keeps the caller's other values.
AdFormatSettings ReadFormat(const Json& parent, const char* key, const std::string& where, AdFormatSettings f) {
    if (!parent.contains(key)) return f;
    // Extends the dotted place for nested errors: the banner section under mediation reports a bad
    // delay as mediation.banner.loadDelay.
    const std::string here = where + "." + key;
    const Json& o = ObjectAt(parent, key, where);
    RefuseUnknown(o, here,
                  {"loadDelay", "failLoads", "displayFails", "revenue", "revenueMicros", "currency", "rewardSeconds"});
    ReadSeconds(o, "loadDelay", here, f.loadDelay);
    ReadCount(o, "failLoads", here, f.failLoads);
    ReadCount(o, "displayFails", here, f.displayFails);
    ReadSeconds(o, "revenue", here, f.revenue);
    ReadSeconds(o, "rewardSeconds", here, f.rewardSeconds);
    // Read independently of revenue: setting one does not change the other here.
    if (o.contains("revenueMicros")) {
        const Json& micros = o.at("revenueMicros");
        // A value above the signed 64-bit maximum, such as 2^63, is refused while still unsigned,
        // before it is read as a signed number.
        if (!micros.is_number_integer() ||
            (micros.is_number_unsigned() &&
             micros.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) ||
            micros.get<long long>() < 0)
            throw std::runtime_error(here + ".revenueMicros: must be a whole number >= 0");
        f.revenueMicros = o.at("revenueMicros").get<std::int64_t>();
    }
    ReadText(o, "currency", here, f.currency);
    return f;
}

}  // namespace

AdNetworkSettings AdNetworkSettings::FromJson(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("the document must be an object");
    RefuseUnknown(document, "ad networks", {"mediation", "direct", "presentation"});
    AdNetworkSettings s;
    if (document.contains("mediation")) {
        const Json& m = ObjectAt(document, "mediation", "ad networks");
        RefuseUnknown(m, "mediation",
                      {"initDelay", "countryCode", "networkName", "interstitial", "rewarded", "appOpen", "banner", "mrec"});
        ReadSeconds(m, "initDelay", "mediation", s.mediation.initDelay);
        ReadText(m, "countryCode", "mediation", s.mediation.countryCode);
        ReadText(m, "networkName", "mediation", s.mediation.networkName);
        // The current value goes in as the default and the merged one comes back, so an absent
        // section assigns the same settings again.
        s.mediation.interstitial = ReadFormat(m, "interstitial", "mediation", s.mediation.interstitial);
        s.mediation.rewarded = ReadFormat(m, "rewarded", "mediation", s.mediation.rewarded);
        s.mediation.appOpen = ReadFormat(m, "appOpen", "mediation", s.mediation.appOpen);
        s.mediation.banner = ReadFormat(m, "banner", "mediation", s.mediation.banner);
        s.mediation.mrec = ReadFormat(m, "mrec", "mediation", s.mediation.mrec);
    }
    if (document.contains("direct")) {
        const Json& d = ObjectAt(document, "direct", "ad networks");
        RefuseUnknown(d, "direct",
                      {"initDelay", "sourceName", "appOpen", "native", "interstitial", "rewarded", "banner", "mrec"});
        ReadSeconds(d, "initDelay", "direct", s.direct.initDelay);
        ReadText(d, "sourceName", "direct", s.direct.sourceName);
        s.direct.appOpen = ReadFormat(d, "appOpen", "direct", s.direct.appOpen);
        s.direct.native = ReadFormat(d, "native", "direct", s.direct.native);
        s.direct.interstitial = ReadFormat(d, "interstitial", "direct", s.direct.interstitial);
        s.direct.rewarded = ReadFormat(d, "rewarded", "direct", s.direct.rewarded);
        s.direct.banner = ReadFormat(d, "banner", "direct", s.direct.banner);
        s.direct.mrec = ReadFormat(d, "mrec", "direct", s.direct.mrec);
    }
    if (document.contains("presentation")) {
        const Json& p = ObjectAt(document, "presentation", "ad networks");
        RefuseUnknown(p, "presentation", {"fullScreenPrefab", "bannerPrefab", "mrecPrefab", "inventory"});
        ReadText(p, "fullScreenPrefab", "presentation", s.presentation.fullScreenPrefab);
        ReadText(p, "bannerPrefab", "presentation", s.presentation.bannerPrefab);
        ReadText(p, "mrecPrefab", "presentation", s.presentation.mrecPrefab);
        ReadText(p, "inventory", "presentation", s.presentation.inventory);
    }
    return s;
}

// Unlike Load, this lets every failure reach the caller. The missing-file message gets its path
// here because FromText is never reached in that case.
AdNetworkSettings AdNetworkSettings::LoadFile(const std::string& path) {
    std::optional<std::string> text = KeptFile::Read(path);
    if (!text) throw std::runtime_error(path + ": cannot be read: no such file");
    return FromText(*text, path);
}

AdNetworkSettings AdNetworkSettings::FromText(std::string_view text, const std::string& path) {
    // Malformed and too deeply nested documents come out as DataError, already naming the file.
    Json doc = JsonFile::ParseOutside(text, path);
    // Parsing stays outside this try, since its errors would otherwise carry the path twice.
    // Errors from FromJson know only the place inside the document, so the path is put in front
    // here.
    try {
        return FromJson(doc);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

AdNetworkSettings AdNetworkSettings::Load() {
    const char* chosen = std::getenv(kEnvironmentVariable);
    // A variable that is set but empty counts as unset. A chosen path is used as given, not joined
    // to the assets folder as the default file is.
    std::string path = chosen && *chosen ? std::string(chosen) : Application::AssetsPath() + "/" + kDefaultFile;
    try {
        return LoadFile(path);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Ad network settings: ") + e.what() + "; the built-in behaviour is used");
        // A fresh object, so nothing read before the failure survives: one bad field drops the
        // whole file.
        return AdNetworkSettings{};
    }
}

}  // namespace engine
