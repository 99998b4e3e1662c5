#include "engine/core/FrameLoop.h"

#include "engine/core/Engine.h"

namespace engine {

void RunFrameLoop(Engine& engine, const RunLimit& limit, const std::function<void()>& afterFrame) {
    while (!engine.HasQuit()) {
        if (limit.frames && engine.TimeData().frameCount >= *limit.frames) break;
        if (limit.seconds && engine.Clock().Now() >= *limit.seconds - 1e-9) break;
        engine.RunFrame();
        if (afterFrame) afterFrame();
    }
    engine.FinishQuit();
}

}  // namespace engine
