#include "engine/services/AnalyticsService.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/routine/MainThreadQueue.h"

namespace {

using engine::DependencyStatus;

// The check never answers inside the call: its answer comes at the start of the next frame, on the
// main thread, once per check and with the status the service was set to give.
TEST(AnalyticsService, TheDependencyCheckAnswersAtTheStartOfTheNextFrame) {
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(engine::DependencyStatusName(status));
        engine::Engine engine;
        engine.RunFrames(1);
        auto& analytics = engine::AnalyticsService::Current();
        analytics.SetDependencyAnswer(status);
        std::optional<DependencyStatus> got;
        int answers = 0;
        long long frame = -1;
        bool onMain = false;
        analytics.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
            got = s;
            ++answers;
            frame = engine.TimeData().frameCount;
            onMain = engine.Queue().IsMainThread() && engine.InFrame();
        });
        EXPECT_FALSE(got.has_value());
        engine.RunFrames(2);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, status);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(frame, 2);
        EXPECT_TRUE(onMain);
    }
}

}  // namespace
