#pragma once
// The local push-message service: registration yields a token made on this machine (handed only
// to the token event, never written to a log or a file), and a test can inject a message. Events
// arrive on the main thread; an injected message comes from a worker thread.
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Multicast.h"

namespace engine {

struct PushToken {
    std::string token;
};

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class PushService final : public EngineService {
public:
    explicit PushService(Engine& engine) : engine_(engine) {}
    static PushService& Current();

    Multicast<PushToken> TokenReceived;
    Multicast<PushMessage> MessageReceived;

    // Switching it on registers at once: the token event follows at the start of the next frame.
    void SetTokenRegistrationOnInitEnabled(bool enabled);
    void InjectMessage(PushMessage message);

private:
    Engine& engine_;
    bool registered_ = false;
};

}  // namespace engine
