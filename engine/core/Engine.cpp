#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

static Engine* current = nullptr;

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (current) throw std::logic_error("only one engine may run at a time");
    // A new engine is a new process as far as game state goes: statics and caches start fresh.
    ProcessState::ResetAll();
    current = this;
    clock_ = config_.clock ? std::move(config_.clock) : std::make_unique<FixedStepClock>(config_.fixedStep);
    fixedClock_ = dynamic_cast<FixedStepClock*>(clock_.get()) != nullptr;
    // Headless on the fixed clock, workers' answers are waited for between frames (see Settle).
    queue_ = std::make_unique<MainThreadQueue>(config_.headless && fixedClock_);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    lifecycle_ = std::make_unique<Lifecycle>(*this);
    scenes_ = std::make_unique<SceneManager>();
    Random::InitState(config_.seed);
    Application::Configure(config_.dataDir, config_.assetsDir);
}

Engine::~Engine() {
    // Pending routines and tasks go first: their frames may hold Refs into scenes.
    routines_->Shutdown();
    scenes_.reset();
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    routines_.reset();
    Debug::CloseLogFile();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_[static_cast<int>(phase)].push_back({id, std::move(hook)});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    // Only marked here: the phase being run may be walking this list.
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h.id == id) h.id = 0;
    hooksRemoved_ = true;
}

void Engine::RunHooks(FramePhase phase) {
    // By index, without a copy: a hook may add hooks (they run this phase too) or remove them.
    auto& list = hooks_[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == 0) continue;
        list[i].fn();  // a deque keeps this element in place if the hook adds hooks
    }
    if (hooksRemoved_) {
        for (auto& l : hooks_) std::erase_if(l, [](const Hook& h) { return h.id == 0; });
        hooksRemoved_ = false;
    }
}

// Adds with a carried error term, so thousands of 1/60 s steps sum to the exact total.
static void KahanAdd(double& sum, double& carry, double value) {
    double y = value - carry;
    double t = sum + y;
    carry = (t - sum) - y;
    sum = t;
}

void Engine::AdvanceTime() {
    double raw = clock_->NextFrameDelta();
    double clamped = std::min(raw, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = raw;
    KahanAdd(time_.unscaledTime, time_.unscaledTimeCarry, raw);
    time_.deltaTime = clamped * time_.timeScale;
    KahanAdd(time_.gameTime, time_.gameTimeCarry, time_.deltaTime);
    time_.realtime = clock_->Now();
    time_.fixedAccumulator += time_.deltaTime;
    ++time_.frameCount;
}

void Engine::RunFixedSteps() {
    // Tolerance keeps 0.02 s steps from slipping a frame through floating-point drift.
    constexpr double eps = 1e-9;
    while (time_.fixedAccumulator + eps >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunHooks(FramePhase::FixedStep);
        time_.inFixedStep = false;
    }
}

void Engine::RunFrame() {
    if (quitDone_) return;
    inFrame_ = true;
    // Headless frames on the fixed clock take next to no real time (nothing is drawn): scene files
    // being read in the background and the answers that workers owe (a probe, a request) are
    // waited for here, between frames, so a run's outcome never depends on how fast a worker was.
    if (queue_->Repeatable()) {
        SceneLoader::WaitForBackgroundWork();
        queue_->Settle();
    }
    AdvanceTime();
    RunHooks(FramePhase::Queue);
    queue_->Drain();
    RunHooks(FramePhase::Input);
    RunFixedSteps();
    lifecycle_->RunFirstFrameCalls();
    lifecycle_->RunUpdateCalls();
    routines_->RunDue();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    lifecycle_->RunLateUpdateCalls();
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Render);
    routines_->RunEndOfFrame();
    FlushDestroyed();
    RunHooks(FramePhase::SceneActivation);
    FlushDestroyed();
    inFrame_ = false;
    if (quitRequested_) FinishQuit();
}

void Engine::RunFrames(long long count) {
    for (long long i = 0; i < count && !quitDone_; ++i) RunFrame();
}

void Engine::RunSeconds(double seconds) {
    double end = clock_->Now() + seconds - 1e-9;
    while (!quitDone_ && clock_->Now() < end) RunFrame();
}

void Engine::RequestQuit() {
    quitRequested_ = true;
    if (!inFrame_) FinishQuit();
}

void Engine::FinishQuit() {
    if (quitDone_) return;
    quitRequested_ = true;
    lifecycle_->BroadcastQuit();
    quitDone_ = true;
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    lifecycle_->BroadcastPause(paused);
}

void Engine::QueueDestroy(GameObject* object) { destroyQueue_.push_back(object->Life()); }
void Engine::QueueDestroy(Component* component) { destroyQueue_.push_back(component->Life()); }

void Engine::FlushDestroyed() {
    // Destruction calls may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& life : batch) {
            Object* obj = life->object;
            if (!obj) continue;
            if (auto* g = dynamic_cast<GameObject*>(obj)) {
                lifecycle_->TeardownTree(*g);
                if (!life->object) continue;  // a destruction call took it with its parent
                g->TakeFromOwner().reset();
            } else if (auto* c = dynamic_cast<Component*>(obj)) {
                if (dynamic_cast<Transform*>(c)) continue;  // a transform goes only with its object
                lifecycle_->TeardownComponent(*c);
                if (!life->object) continue;
                c->GetGameObject().TakeComponent(*c).reset();
            }
        }
    }
}

}  // namespace engine
