#pragma once
// One HTTP exchange as the client sends it and as it comes back.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;             // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;            // sent with POST
    long timeoutMs = 0;          // whole exchange; a request without one is refused
    std::size_t maxReplyBytes = 64 * 1024;  // a longer body fails the request
    bool keepAlive = true;       // false: "Connection: close" and no reuse of the connection
    // Stop at the first body byte: the status line and headers are all the caller needs.
    bool headersOnly = false;
    bool debugLog = false;       // method, address and outcome (never headers or bodies) to the log
};

struct HttpResponse {
    bool transportOk = false;  // a status line arrived and the body (if read) was whole
    long status = 0;
    std::string body;
    std::string error;         // empty on success
    bool timedOut = false;
    bool tooLarge = false;

    // A reply arrived with a status below 400.
    bool Arrived() const { return transportOk && status > 0 && status < 400; }
    bool Succeeded() const { return transportOk && status >= 200 && status < 300; }
};

}  // namespace engine
