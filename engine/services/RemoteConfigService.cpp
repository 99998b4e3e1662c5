#include "engine/services/RemoteConfigService.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Application.h"

namespace engine {

std::string RemoteConfigValue::StringValue() const {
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
    return end && *end == '\0' ? d : 0;
}

RemoteConfigService::RemoteConfigService(Engine& engine) : posts_(engine) {}

RemoteConfigService& RemoteConfigService::Current() { return Engine::Current().Service<RemoteConfigService>(); }

std::string RemoteConfigService::SourcePath() const {
    if (!sourceOverride_.empty()) return sourceOverride_;
    const char* chosen = std::getenv(kEnvironmentVariable);
    if (chosen && *chosen) return chosen;
    return Application::AssetsPath() + "/" + kDefaultFile;
}

void RemoteConfigService::SetDefaultsAsync(const Defaults& defaults, std::function<void()> onDone) {
    for (const auto& [key, value] : defaults) {
        if (const auto* text = std::get_if<std::string>(&value)) defaults_[key] = *text;
        else defaults_[key] = std::get<float>(value);
    }
    posts_.Soon([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void RemoteConfigService::FetchAsync(double, std::function<void(RemoteTaskEnd)> onDone) {
    RemoteTaskEnd end = RemoteTaskEnd::Completed;
    nlohmann::json doc;
    std::ifstream in(SourcePath());
    if (in) doc = nlohmann::json::parse(in, nullptr, false);
    const std::string outcome = doc.is_object() && doc.contains("fetch") && doc["fetch"].is_string()
                                    ? doc["fetch"].get<std::string>()
                                    : (doc.is_object() ? "success" : "error");
    info_ = RemoteConfigInfo{};
    if (outcome == "success" && doc.contains("values") && doc["values"].is_object()) {
        fetched_ = doc["values"];
        hasFetched_ = true;
        info_.lastFetchStatus = LastFetchStatus::Success;
    } else if (outcome == "throttled") {
        end = RemoteTaskEnd::Faulted;
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.throttledEndTime = doc.value("throttledUntil", std::string());
    } else if (outcome == "pending") {
        info_.lastFetchStatus = LastFetchStatus::Pending;
    } else if (outcome == "canceled") {
        end = RemoteTaskEnd::Canceled;
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Unknown;
    } else {
        end = RemoteTaskEnd::Faulted;
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
    }
    posts_.Soon([end, onDone = std::move(onDone)] {
        if (onDone) onDone(end);
    });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> onDone) {
    const bool changed = hasFetched_;
    if (hasFetched_) {
        active_ = fetched_;
        hasFetched_ = false;
    }
    posts_.Soon([changed, onDone = std::move(onDone)] {
        if (onDone) onDone(changed);
    });
}

RemoteConfigValue RemoteConfigService::GetValue(const std::string& key) const {
    if (active_.contains(key)) return RemoteConfigValue(active_[key]);
    if (defaults_.contains(key)) return RemoteConfigValue(defaults_[key]);
    return RemoteConfigValue();
}

}  // namespace engine
