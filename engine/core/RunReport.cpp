/*
 * Keeps named section functions in process state and merges what they return into one JSON object
 * with the engine's scene name and time values. Registering a section runs nothing; Build calls
 * them in key order, and Write sends Build's result to a file.
 */
#include "engine/core/RunReport.h"

#include <fstream>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
ProcessLocal<std::map<std::string, RunReport::Section>> sections;
}

void RunReport::AddSection(const std::string& key, Section section) { sections.Value()[key] = std::move(section); }

void RunReport::RemoveSection(const std::string& key) { sections.Value().erase(key); }

nlohmann::json RunReport::Build(Engine& e) {
    const auto& t = e.TimeData();
    nlohmann::json j = {{"activeScene", e.Scenes().ActiveScene().Name()},
                        {"frames", t.frameCount},
                        {"gameTime", t.gameTime},
                        {"unscaledTime", t.unscaledTime},
                        {"realtime", t.realtime},
                        {"timeScale", t.timeScale}};
    for (auto& [key, section] : sections.Value()) {
        try {
            nlohmann::json value = section();
            // Assigned after the summary, so a section keyed "frames" replaces the engine's own
            // value.
            if (!value.is_null()) j[key] = std::move(value);
        } catch (const std::exception& ex) {
            // A section that throws a std::exception is logged and left out; the others still run.
            Debug::LogError("Run report section '" + key + "' failed: " + ex.what());
        }
    }
    return j;
}

bool RunReport::Write(const std::string& path, Engine& e) {
    std::ofstream out(path);
    out << Build(e).dump(2) << "\n";
    // When the file did not open, the insertions above do nothing and the stream tests false here.
    return static_cast<bool>(out);
}

}  // namespace engine
