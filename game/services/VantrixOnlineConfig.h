#pragma once
// Where the online services go and how long they wait: assets/config/online.json, or the file
// that the environment variable KESTRELBY_ONLINE_CONFIG names instead (tests and operators point
// the game at another server with it). Read anew at every call; every key is required.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrix {

class VantrixOnlineConfig {
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "KESTRELBY_ONLINE_CONFIG";

    std::string baseUrl;                           // the studio endpoint's base, ending in "/api"
    long requestTimeoutMs = 0;
    std::size_t maxReplyBytes = 0;
    long probeTimeoutMs = 0;
    std::map<std::string, std::string> probeUrls;  // culture prefix -> address, with "default"
    int reminderHour = 0, reminderMinute = 0;      // local wall time of the daily reminder

    // Nothing (and the fault logged as an error) when the file is missing or faulty.
    static std::optional<VantrixOnlineConfig> Load();
    static std::string FilePath();
    // The settings in `text`, read from `path`. Throws std::runtime_error (DataError for
    // malformed JSON or a number out of range, naming the file and field) for a faulty file.
    static VantrixOnlineConfig Parse(std::string_view text, const std::string& path);

    // The address for an interface culture: the longest prefix key that the culture name begins
    // with ("fa" for "fa-IR" and "fa"), else "default".
    std::string ProbeUrlFor(const std::string& cultureName) const;
};

}  // namespace Vantrix
