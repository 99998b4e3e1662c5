#pragma once
// The local remote-configuration service: defaults, a fetch from a local JSON file (the "server"),
// activation, and reads of the active values. Every completion runs on the main thread at the
// start of a later frame. The file is assets/config/remote-config.json, or the one that
// KESTRELBY_REMOTE_CONFIG names; its "fetch" field picks the fetch's outcome (see docs/services.md).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/services/DelayedPosts.h"

namespace engine {

enum class RemoteTaskEnd { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    std::string throttledEndTime;  // date-and-time text
};

// What one read of the fetch file gives.
struct RemoteConfigFetch {
    RemoteTaskEnd end = RemoteTaskEnd::Completed;
    RemoteConfigInfo info;
    std::optional<nlohmann::json> values;  // the fetched values, on success
};

// One value as the service holds it: text or a number, read either way.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    explicit RemoteConfigValue(nlohmann::json value) : value_(std::move(value)) {}
    std::string StringValue() const;
    // A text is read as a number ("45", "inf", "nan" too); anything unreadable is 0.
    double DoubleValue() const;

private:
    nlohmann::json value_;
};

class RemoteConfigService final : public EngineService {
public:
    static constexpr const char* kEnvironmentVariable = "KESTRELBY_REMOTE_CONFIG";
    static constexpr const char* kDefaultFile = "config/remote-config.json";

    explicit RemoteConfigService(Engine& engine);
    static RemoteConfigService& Current();

    using Defaults = std::map<std::string, std::variant<std::string, float>>;
    void SetDefaultsAsync(const Defaults& defaults, std::function<void()> onDone);
    // cacheSeconds 0 accepts no cached result: the file is read again.
    void FetchAsync(double cacheSeconds, std::function<void(RemoteTaskEnd)> onDone);
    const RemoteConfigInfo& Info() const { return info_; }
    void ActivateAsync(std::function<void(bool)> onDone);
    RemoteConfigValue GetValue(const std::string& key) const;

    void SetSourceFile(std::string path) { sourceOverride_ = std::move(path); }

    // The outcome the text of the fetch file `file` names. Throws DataError naming the file for
    // malformed or too deeply nested JSON and for a field of the wrong type.
    static RemoteConfigFetch ParseFetch(std::string_view text, const std::string& file);

private:
    static RemoteConfigFetch Failed();
    std::string SourcePath() const;
    DelayedPosts posts_;
    nlohmann::json defaults_ = nlohmann::json::object();
    nlohmann::json fetched_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    bool hasFetched_ = false;
    RemoteConfigInfo info_;
    std::string sourceOverride_;
};

}  // namespace engine
