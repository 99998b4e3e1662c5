/*
 * Answers whether an address responds by building a headers-only request and reducing the response
 * to Arrived, either directly through Perform or through the current client's Send.
 */
#include "engine/net/ReachabilityProbe.h"

#include "engine/net/HttpClient.h"

namespace engine {

namespace {
HttpRequest ProbeRequest(const std::string& url, long timeoutMs) {
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    request.keepAlive = false;
    request.headersOnly = true;
    return request;
}
}  // namespace

bool ReachabilityProbe::Check(const std::string& url, long timeoutMs) {
    return HttpClient::Perform(ProbeRequest(url, timeoutMs)).Arrived();
}

void ReachabilityProbe::CheckAsync(const std::string& url, long timeoutMs, std::function<void(bool)> done) {
    HttpClient::Current().Send(ProbeRequest(url, timeoutMs), [done = std::move(done)](const HttpResponse& r) {
        // An empty callback is allowed; the request is still made.
        if (done) done(r.Arrived());
    });
}

}  // namespace engine
