#pragma once
// The run report (`--report FILE`): the engine writes its own summary, and any module may add
// sections of its own. A section is a function called at exit; one that returns null is left out
// (for instance a game-scene value while no game scene is active).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

class RunReport {
public:
    using Section = std::function<nlohmann::json()>;

    // Adds (or replaces) the section `key`. Sections go with the process state of an engine.
    static void AddSection(const std::string& key, Section section);
    static void RemoveSection(const std::string& key);

    // The engine's summary with every section that answered.
    static nlohmann::json Build(Engine& engine);
    // Writes Build() to `path`; false when the file cannot be written.
    static bool Write(const std::string& path, Engine& engine);
};

}  // namespace engine
