#pragma once
// The local attribution service: events appended with their values and time as JSON lines to
// attribution.jsonl in the data folder. One per engine.
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

class AttributionService final : public EngineService {
public:
    explicit AttributionService(Engine&) {}
    static AttributionService& Current();

    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values = {});
    std::string FilePath() const { return file_.Path(); }

private:
    JsonLinesFile file_{"attribution.jsonl"};
};

}  // namespace engine
