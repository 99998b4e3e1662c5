#pragma once
// The client of the studio's configuration endpoint. Initialize probes the connection (off the
// main thread), then asks for the configuration or opens the connection-required popup, then
// starts the reminder. The configuration request posts the application's identity and opens the
// update popup when the endpoint names another build.
#include <optional>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/net/HttpRequest.h"
#include "game/services/VantrixWireRecords.h"

namespace Vantrix {

class VantrixClient {
public:
    // Raised when a configuration request has ended, by reply or by error.
    static engine::Multicast<>& OnAdLoaded();

    static std::string platform();
    static void set_platform(const std::string& value);
    // The set value when not 0, else the installed build's version code (asked each time).
    static int versionCode();
    static void set_versionCode(int value);

    static void Initialize();
    static void GetAppConfig();

    // The last configuration request, if one was sent.
    static const std::optional<engine::HttpRequest>& CurrentRequest();

private:
    static void LogMessage(const std::string& title, const std::string& message);
    static void OnReply(const engine::HttpResponse& response);
};

}  // namespace Vantrix
