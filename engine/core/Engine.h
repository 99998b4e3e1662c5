#pragma once
// One running instance of the engine: the frame loop, its time, scenes, services and phase hooks.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class SceneManager;
class RoutineScheduler;
class MainThreadQueue;
class Lifecycle;
class GameObject;
class Component;

// The fixed order of one frame. Modules hook into the phases that are theirs.
enum class FramePhase {
    Queue,            // first, just before the main-thread queue runs: work due by the clock joins it
    Input,
    FixedStep,        // once per 0.02 s of game time; physics steps and delivers contacts here
    Tweens,           // after routines and task delays
    Animation,        // after tweens, before late-frame calls
    LateUpdate,       // after the behaviours' late-frame calls (camera rig)
    Render,
    SceneActivation,  // last: a held scene activation
    Count
};

struct EngineConfig {
    bool headless = true;
    double fixedStep = 1.0 / 60.0;     // frame length of the fixed clock
    std::unique_ptr<FrameClock> clock;  // default: a fixed-step clock of fixedStep
    unsigned seed = 0;
    std::string dataDir;    // empty: a fresh folder is not created; Application decides
    std::string assetsDir;  // empty: the source tree's assets
    std::string renderer;   // "software", "opengl", "opengles2"; empty: the best available
};

// Base of a lazily created per-engine service (physics world, tween runner, renderer...).
class EngineService {
public:
    virtual ~EngineService() = default;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of the fixed order.
    void RunFrame();
    void RunFrames(long long count);
    // Runs frames until `seconds` of the clock's real time have passed.
    void RunSeconds(double seconds);

    // Ends the loop: quit calls run once, at the end of the current (or next) frame.
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }
    bool HasQuit() const { return quitDone_; }
    // Runs the quit calls now if they have not run; the loop is over afterwards.
    void FinishQuit();
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }

    TimeState& TimeData() { return time_; }
    FrameClock& Clock() { return *clock_; }
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return *routines_; }
    MainThreadQueue& Queue() { return *queue_; }
    Lifecycle& Calls() { return *lifecycle_; }
    const EngineConfig& Config() const { return config_; }
    bool Headless() const { return config_.headless; }
    bool InFrame() const { return inFrame_; }

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // The engine-wide service of type T, created on first use as T(Engine&).
    template <class T>
    T& Service() {
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        services_.emplace(typeid(T), std::move(created));
        serviceOrder_.push_back(typeid(T));
        return ref;
    }
    template <class T>
    T* TryService() {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Deferred destruction, run at the end of the frame (or at once outside a frame when flushed).
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void FlushDestroyed();

private:
    void RunHooks(FramePhase phase);
    void AdvanceTime();
    void RunFixedSteps();

    EngineConfig config_;
    std::unique_ptr<FrameClock> clock_;
    TimeState time_;
    std::unique_ptr<MainThreadQueue> queue_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<SceneManager> scenes_;
    std::map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<std::type_index> serviceOrder_;
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    std::deque<Hook> hooks_[static_cast<int>(FramePhase::Count)];
    int nextHookId_ = 1;
    bool hooksRemoved_ = false;
    // Held by life block, so an entry whose object went with its scene is skipped.
    std::vector<std::shared_ptr<ObjectLife>> destroyQueue_;
    bool quitRequested_ = false, quitDone_ = false, paused_ = false, inFrame_ = false;
    bool fixedClock_ = false;
};

}  // namespace engine
