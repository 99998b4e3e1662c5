#include "engine/routine/Cancellation.h"

#include <vector>

#include "engine/core/Object.h"

namespace engine {

std::uint64_t CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return 0;
    if (state_->cancelled) {
        callback();
        return 0;
    }
    std::uint64_t id = state_->nextId++;
    state_->callbacks.emplace(id, std::move(callback));
    return id;
}

void CancellationToken::Unregister(std::uint64_t id) const {
    if (state_) state_->callbacks.erase(id);
}

void CancellationTokenSource::Cancel() {
    if (state_->cancelled) return;
    state_->cancelled = true;
    // One at a time: a callback may unregister later ones (by destroying the frame that waits on
    // them), and those must not run.
    const std::shared_ptr<detail::CancelState> state = state_;
    while (!state->callbacks.empty()) {
        auto first = state->callbacks.begin();
        std::function<void()> callback = std::move(first->second);
        state->callbacks.erase(first);
        callback();
    }
}

CancellationToken CancellationTokenOnDestroy(const Object& obj) {
    auto& life = obj.Life();
    if (!life->onDestroy) life->onDestroy = std::make_shared<CancellationTokenSource>();
    if (!life->object) life->onDestroy->Cancel();
    return life->onDestroy->Token();
}

}  // namespace engine
