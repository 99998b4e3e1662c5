/*
 * Keeps scheduled work in a list and, once per frame in the Queue phase, moves what has come due
 * to the main-thread queue. Soon skips the list, so Pending does not count its work.
 */
#include "engine/services/DelayedPosts.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/routine/MainThreadQueue.h"

namespace engine {

DelayedPosts::DelayedPosts(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddPhaseHook(FramePhase::Queue, [this] { Tick(); });
}

DelayedPosts::~DelayedPosts() { engine_.RemovePhaseHook(hook_); }

void DelayedPosts::After(double seconds, std::function<void()> work) {
    items_.push_back({engine_.TimeData().unscaledTime + seconds, nextOrder_++, std::move(work)});
}

void DelayedPosts::Soon(std::function<void()> work) { engine_.Queue().Post(std::move(work)); }

void DelayedPosts::Tick() {
    const double now = engine_.TimeData().unscaledTime + 1e-6;
    std::vector<Item> due;
    // Items still waiting go to the front, and the due tail is cut off in one erase.
    auto split = std::stable_partition(items_.begin(), items_.end(), [&](const Item& i) { return i.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(items_.end()));
    items_.erase(split, items_.end());
    // Earlier due times run first, and equal ones in the order they were scheduled.
    std::sort(due.begin(), due.end(),
              [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& item : due) engine_.Queue().Post(std::move(item.work));
}

}  // namespace engine
