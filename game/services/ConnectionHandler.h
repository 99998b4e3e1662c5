#pragma once
// The connectivity probe: one plain request without keep-alive to an address chosen by the
// interface culture (online.json's probeUrls); a reply that arrives is online, an error status,
// the time-out or any other failure offline. Nothing is cached.
#include <functional>
#include <string>

namespace Vantrix {

class ConnectionHandler {
public:
    // Blocks the calling thread up to timeoutMs. An empty url picks the culture's address.
    static bool CheckForInternetConnection(int timeoutMs, const std::string& url = "");
    // The same on a worker thread, so the frame goes on; `done` gets the answer on the main thread.
    static void CheckForInternetConnectionAsync(int timeoutMs, const std::string& url, std::function<void(bool)> done);
    // The probe time-out of the online settings (5000 ms as shipped); 0 when they cannot be read.
    static int ProbeTimeoutMs();
    // The address probed for the installed culture (empty url): "" when the settings cannot be read.
    static std::string ProbeUrl(const std::string& cultureName);
};

}  // namespace Vantrix
