/*
 * Creates a random token once and passes injected messages through a worker thread; both reach
 * their events through the engine's main-thread queue.
 */
#include "engine/services/PushService.h"

#include <random>
#include <thread>

#include "engine/routine/MainThreadQueue.h"

namespace engine {

PushService& PushService::Current() { return Engine::Current().Service<PushService>(); }

void PushService::SetTokenRegistrationOnInitEnabled(bool enabled) {
    // Passing false does not undo a registration, and a second true makes no new token.
    if (!enabled || registered_) return;
    registered_ = true;
    std::random_device device;
    static const char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 64; ++i) token += kHex[device() % 16];
    engine_.Queue().Post([this, token] { TokenReceived(PushToken{token}); });
}

void PushService::InjectMessage(PushMessage message) {
    MainThreadQueue& queue = engine_.Queue();
    std::thread worker([this, &queue, message = std::move(message)] {
        queue.Post([this, message] { MessageReceived(message); });
    });
    // Waits for the worker's post, not for the handlers.
    worker.join();
}

}  // namespace engine
