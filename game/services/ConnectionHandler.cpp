/*
 * Answers whether the network is reachable by probing an address within a time limit, both taken
 * from the online settings unless the caller gives its own. The blocking and the asynchronous
 * check share AddressFor and the same preconditions, so they treat unusable settings alike.
 */
#include "game/services/ConnectionHandler.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/net/ReachabilityProbe.h"
#include "engine/routine/MainThreadQueue.h"
#include "game/services/VantrixOnlineConfig.h"

namespace Vantrix {

namespace {
std::string AddressFor(const std::string& url) {
    return url.empty() ? ConnectionHandler::ProbeUrl(engine::Application::CultureName()) : url;
}
}  // namespace

std::string ConnectionHandler::ProbeUrl(const std::string& cultureName) {
    auto config = VantrixOnlineConfig::Load();
    return config ? config->ProbeUrlFor(cultureName) : std::string();
}

// The 0 for unreadable settings is not an unlimited wait: both checks take a time-out of 0 or less
// as offline without probing.
int ConnectionHandler::ProbeTimeoutMs() {
    auto config = VantrixOnlineConfig::Load();
    return config ? static_cast<int>(config->probeTimeoutMs) : 0;
}

bool ConnectionHandler::CheckForInternetConnection(int timeoutMs, const std::string& url) {
    const std::string address = AddressFor(url);
    if (address.empty() || timeoutMs <= 0) return false;
    return engine::ReachabilityProbe::Check(address, timeoutMs);
}

void ConnectionHandler::CheckForInternetConnectionAsync(int timeoutMs, const std::string& url,
                                                        std::function<void(bool)> done) {
    // The address is settled on the calling thread, before the probe is handed over.
    const std::string address = AddressFor(url);
    if (address.empty() || timeoutMs <= 0) {
        // Still answered in a later frame, like every probe.
        engine::Engine::Current().Queue().Post([done = std::move(done)] {
            // An empty callback is allowed on this path; invoking it untested would throw.
            if (done) done(false);
        });
        return;
    }
    engine::ReachabilityProbe::CheckAsync(address, timeoutMs, std::move(done));
}

}  // namespace Vantrix
