#pragma once
// The local analytics service: a dependency check answered on the main thread in a later frame, a
// collection switch, and events appended with their parameters and time as JSON lines to
// analytics.jsonl in the data folder. One per engine.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class AnalyticsService final : public EngineService {
public:
    explicit AnalyticsService(Engine& engine);
    static AnalyticsService& Current();

    // onResult runs on the main thread at the start of a later frame.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult);
    // What the next dependency checks answer (tests drive the unavailable path).
    void SetDependencyAnswer(DependencyStatus status) { answer_ = status; }

    void SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool CollectionEnabled() const { return collecting_; }
    // Dropped while collection is off.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    std::string FilePath() const { return file_.Path(); }

private:
    Engine& engine_;
    JsonLinesFile file_{"analytics.jsonl"};
    DependencyStatus answer_ = DependencyStatus::Available;
    bool collecting_ = false;
};

}  // namespace engine
