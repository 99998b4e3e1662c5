#include "engine/routine/MainThreadQueue.h"

#include "engine/core/Debug.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in main-thread work: ") + e.what());
        } catch (...) {
            Debug::LogError("Unknown exception in main-thread work");
        }
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace engine
