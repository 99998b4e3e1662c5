/*
 * Answers dependency checks through the main-thread queue and turns each accepted event into one
 * JSON object appended to the service's file. Collection starts switched off, so events are
 * dropped until SetAnalyticsCollectionEnabled(true) is called.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/routine/MainThreadQueue.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

AnalyticsService::AnalyticsService(Engine& engine) : engine_(engine) {}

AnalyticsService& AnalyticsService::Current() { return Engine::Current().Service<AnalyticsService>(); }

// The status is copied when the check is made, so a SetDependencyAnswer that follows changes later
// checks but not one already waiting.
void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult) {
    // The queue hands the answer over at the start of the next frame, as a worker's would be.
    engine_.Queue().Post([status = answer_, onResult = std::move(onResult)] {
        if (onResult) onResult(status);
    });
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting_) return;
    // The ordered type keeps the parameters in the caller's order. A repeated name keeps its first
    // place and takes the last value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& p : parameters) {
        if (const auto* text = std::get_if<std::string>(&p.value)) values[p.name] = *text;
        else values[p.name] = std::get<double>(p.value);
    }
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = std::move(values);
    line["time"] = JsonLinesFile::UtcNow();
    file_.Append(line);
}

}  // namespace engine
