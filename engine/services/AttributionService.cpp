/*
 * Appends each event as one JSON object with name, parameters and time; there is no collection
 * switch here.
 */
#include "engine/services/AttributionService.h"

namespace engine {

AttributionService& AttributionService::Current() { return Engine::Current().Service<AttributionService>(); }

void AttributionService::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    // The values come from a std::map, so the parameters are written sorted by key.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) parameters[key] = value;
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = std::move(parameters);
    line["time"] = JsonLinesFile::UtcNow();
    file_.Append(line);
}

}  // namespace engine
