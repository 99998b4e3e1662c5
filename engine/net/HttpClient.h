#pragma once
// HTTP(S) through libcurl. Certificates and host names are always verified, only http and https
// are spoken (redirects included), every request carries a time-out and a cap on the reply body.
// Send runs the exchange on a worker thread and hands the response to the main thread at the
// start of a frame; Perform blocks the calling thread. In a window the exchange starts at once and
// its answer is taken on the first frame after it arrives. In a repeatable run (headless on the
// fixed clock) it starts between frames and the frame loop waits for it there, up to the request's
// own time-out, so the answer is taken on the frame after the one that sent it (see
// MainThreadQueue). In a window a worker opens the HTTP library only when a frame after the first
// begins: the load holds the dynamic loader's lock for several milliseconds (libcurl and the two
// dozen libraries behind it), which drawing the first frame needs too (the font library,
// thread-local set-up), and a run that ends with its first frame does not wait for it. A run sure to
// send can open the library ahead (HttpLibraryPreload) so that the load overlaps its start-up.
// Destroying the engine aborts the transfers still running and waits for their threads; their
// responses are dropped, and a request not yet started is never sent.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient final : public EngineService {
public:
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Current();

    // The exchange on the calling thread. `abort`, when given and set, ends it early as a failure.
    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* abort = nullptr);

    // The exchange on a worker; `done` runs on the main thread (in a later frame's queue phase).
    void Send(HttpRequest request, std::function<void(const HttpResponse&)> done);

    // Requests sent and not yet answered on the main thread.
    int InFlight() const { return inFlight_.load(); }

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    void Start(std::uint64_t ticket, HttpRequest request, std::function<void(const HttpResponse&)> done);
    void ReapFinished();
    void OpenGateAfterFirstFrame();
    // False when the engine is ending before the gate opened.
    bool WaitForGate();

    Engine& engine_;
    std::atomic<bool> aborting_{false};
    std::atomic<int> inFlight_{0};
    std::mutex mutex_;
    std::list<std::unique_ptr<Worker>> workers_;
    std::mutex gateMutex_;
    std::condition_variable gateChanged_;
    bool gateOpen_ = false;
    int gateHook_ = 0;
};

}  // namespace engine
