#pragma once
// Plays a script of timed input actions through the same entry points as the window's events
// (the event system's pointer calls and the keyboard's presses). The format is in docs/input.md.
// Times are seconds since the engine started, of game time or of real time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class ScriptedInput final : public EngineService {
public:
    explicit ScriptedInput(Engine& engine);
    ~ScriptedInput() override;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    static ScriptedInput& Current();

    // Adds the script's actions to the current engine's queue. Throws std::runtime_error naming the
    // file, the action and the problem when the file cannot be read or the script is malformed;
    // nothing of a malformed script is queued.
    static void LoadFile(const std::string& path);
    static void LoadString(const std::string& json);
    // Reads and checks the script as LoadFile does, throwing the same errors, but queues nothing and
    // needs no engine: the executable refuses a bad --input before it starts one.
    static void CheckFile(const std::string& path);
    // The same check of a script's text; `origin` names it in the errors.
    static void CheckText(const std::string& json, const std::string& origin);

    // Actions (and their releases) not yet played.
    size_t Pending() const;
    bool Finished() const { return Pending() == 0; }

private:
    struct Step;
    void Load(const std::string& json, const std::string& origin);
    static std::string ReadFile(const std::string& path);
    static std::vector<std::unique_ptr<Step>> Parse(const std::string& json, const std::string& origin);
    void RunDue();
    void Run(Step& step);

    Engine& engine_;
    std::vector<std::unique_ptr<Step>> steps_;
    struct OpenPress {
        int pointerId;
        Vector2 position;
    };
    std::map<std::string, OpenPress> openPresses_;  // made by "press", waiting for their "release"
    int hookId_ = 0;
    int nextPointer_ = 1000;
};

}  // namespace engine
