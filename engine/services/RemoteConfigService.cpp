/*
 * Serves configuration values from a local JSON file in two steps. FetchAsync reads and parses the
 * file into fetched_, and ActivateAsync moves that into active_, which GetValue searches before
 * defaults_. State changes inside the calls themselves; only the completion callbacks are put off
 * through posts_. A fetched value therefore stays invisible to GetValue until it is activated.
 */
#include "engine/services/RemoteConfigService.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"
#include "engine/core/KeptFile.h"

namespace engine {

std::string RemoteConfigValue::StringValue() const {
    // Text is returned without JSON quotes; other values use their JSON form, so 3 gives "3" and
    // true gives "true".
    if (value_.is_string()) return value_.get<std::string>();
    if (value_.is_null()) return "";
    return value_.dump();
}

double RemoteConfigValue::DoubleValue() const {
    if (value_.is_number()) return value_.get<double>();
    if (value_.is_boolean()) return value_.get<bool>() ? 1 : 0;
    if (!value_.is_string()) return 0;
    const std::string text = value_.get<std::string>();
    if (text.empty()) return 0;
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "1.5" gives 1.5, but "1.5x" stops at x and gives 0.
    return end && *end == '\0' ? d : 0;
}

RemoteConfigService::RemoteConfigService(Engine& engine) : posts_(engine) {}

RemoteConfigService& RemoteConfigService::Current() { return Engine::Current().Service<RemoteConfigService>(); }

std::string RemoteConfigService::SourcePath() const {
    if (!sourceOverride_.empty()) return sourceOverride_;
    const char* chosen = std::getenv(kEnvironmentVariable);
    // A variable set to empty text counts as unset.
    if (chosen && *chosen) return chosen;
    return Application::AssetsPath() + "/" + kDefaultFile;
}

void RemoteConfigService::SetDefaultsAsync(const Defaults& defaults, std::function<void()> onDone) {
    // Merges by key: defaults set earlier stay unless named again.
    for (const auto& [key, value] : defaults) {
        if (const auto* text = std::get_if<std::string>(&value)) defaults_[key] = *text;
        else defaults_[key] = std::get<float>(value);
    }
    posts_.Soon([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

RemoteConfigFetch RemoteConfigService::ParseFetch(std::string_view text, const std::string& file) {
    const nlohmann::json doc = JsonFile::ParseOutside(text, file);
    // Without a "fetch" text an object means success and anything else means error, so the
    // branches below read fields only from an object. A "success" with no values object still ends
    // in Failed().
    const std::string outcome = doc.is_object() && doc.contains("fetch") && doc["fetch"].is_string()
                                    ? doc["fetch"].get<std::string>()
                                    : (doc.is_object() ? "success" : "error");
    RemoteConfigFetch fetch;
    if (outcome == "success" && doc.contains("values") && doc["values"].is_object()) {
        fetch.values = doc["values"];
        fetch.info.lastFetchStatus = LastFetchStatus::Success;
    } else if (outcome == "throttled") {
        // Checked here so that a wrong type is reported with file and field; a missing date is
        // allowed and becomes empty text.
        if (doc.contains("throttledUntil") && !doc["throttledUntil"].is_string())
            throw DataError({file, "", "", "throttledUntil"}, "must be a date-and-time text");
        fetch.end = RemoteTaskEnd::Faulted;
        fetch.info.lastFetchStatus = LastFetchStatus::Failure;
        fetch.info.lastFetchFailureReason = FetchFailureReason::Throttled;
        fetch.info.throttledEndTime = doc.value("throttledUntil", std::string());
    } else if (outcome == "pending") {
        fetch.info.lastFetchStatus = LastFetchStatus::Pending;
    } else if (outcome == "canceled") {
        fetch.end = RemoteTaskEnd::Canceled;
        fetch.info.lastFetchStatus = LastFetchStatus::Failure;
        fetch.info.lastFetchFailureReason = FetchFailureReason::Unknown;
    } else {
        fetch = Failed();
    }
    return fetch;
}

RemoteConfigFetch RemoteConfigService::Failed() {
    RemoteConfigFetch fetch;
    fetch.end = RemoteTaskEnd::Faulted;
    fetch.info.lastFetchStatus = LastFetchStatus::Failure;
    fetch.info.lastFetchFailureReason = FetchFailureReason::Error;
    return fetch;
}

void RemoteConfigService::FetchAsync(double, std::function<void(RemoteTaskEnd)> onDone) {
    const std::string path = SourcePath();
    // Starts as failed, so a missing file or an exception from parsing leaves that result in
    // place.
    RemoteConfigFetch fetch = Failed();
    try {
        // No file is a failed fetch, as an unreachable server would be.
        if (std::optional<std::string> text = KeptFile::Read(path)) fetch = ParseFetch(*text, path);
    } catch (const std::exception& e) {
        // Bad data fails the fetch; the completion still runs.
        Debug::LogError(std::string("The remote configuration cannot be fetched: ") + e.what());
    }
    info_ = fetch.info;
    // A fetch without values keeps an earlier fetched set waiting for activation.
    if (fetch.values) {
        fetched_ = std::move(*fetch.values);
        hasFetched_ = true;
    }
    posts_.Soon([end = fetch.end, onDone = std::move(onDone)] {
        if (onDone) onDone(end);
    });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> onDone) {
    const bool changed = hasFetched_;
    if (hasFetched_) {
        // Replaces the whole active set: a key absent from the new one falls back to its default.
        active_ = std::move(fetched_);
        fetched_ = nlohmann::json::object();
        hasFetched_ = false;
    }
    posts_.Soon([changed, onDone = std::move(onDone)] {
        if (onDone) onDone(changed);
    });
}

RemoteConfigValue RemoteConfigService::GetValue(const std::string& key) const {
    // A key present with null still hides its default. contains() must come first, as the const
    // operator[] needs an existing key.
    if (active_.contains(key)) return RemoteConfigValue(active_[key]);
    if (defaults_.contains(key)) return RemoteConfigValue(defaults_[key]);
    return RemoteConfigValue();
}

}  // namespace engine
