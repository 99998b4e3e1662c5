/*
 * Performs HTTP exchanges through libcurl, either on the caller's thread or on one worker thread
 * per sent request. Send registers with the engine's queue, which hands Start a ticket; the worker
 * then waits for the gate, runs Perform and answers the ticket with the work that calls the
 * callback. The workers list is guarded by mutex_ and the gate by gateMutex_, while the abort flag
 * is atomic so that a running transfer can poll it.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Debug.h"
#include "engine/net/CurlLibrary.h"
#include "engine/routine/MainThreadQueue.h"

namespace engine {

namespace {

// Lives on Perform's stack and is reached by the callbacks through their user pointer. The flags
// record why OnBody refused data, because libcurl reports either refusal as the same write error.
struct Transfer {
    const HttpRequest* request;
    const std::atomic<bool>* abort;
    std::string body;
    bool tooLarge = false;
    bool stoppedAfterHeaders = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t.request->headersOnly) {
        t.stoppedAfterHeaders = true;
        return 0;  // ends the transfer: the status is known
    }
    // Tested before appending, so the body never exceeds the cap: with a cap of 65536 and 65000
    // bytes held, a chunk of 536 is taken and one of 537 ends the transfer. This also covers
    // replies that announce no length.
    if (t.body.size() + bytes > t.request->maxReplyBytes) {
        t.tooLarge = true;
        return 0;
    }
    t.body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    // A non-zero result makes libcurl abandon the transfer; without an abort flag it runs to its
    // end or time-out.
    return t.abort && t.abort->load() ? 1 : 0;
}

bool HasScheme(const std::string& url, const char* scheme) {
    const std::string prefix = std::string(scheme) + "://";
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
}

HttpResponse Fail(std::string error) {
    HttpResponse r;
    r.error = std::move(error);
    return r;
}

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine) {
    // No worker exists yet, so the gate can be set here without its lock.
    if (engine.Queue().Repeatable())
        gateOpen_ = true;  // the frame loop itself starts the exchanges, between frames
    else
        gateHook_ = engine.AddPhaseHook(FramePhase::Queue, [this] { OpenGateAfterFirstFrame(); });
}

HttpClient::~HttpClient() {
    if (gateHook_) engine_.RemovePhaseHook(gateHook_);
    {
        // Set under the gate's lock so that a worker between testing the condition and going to
        // sleep cannot miss the notification, which would leave the join below waiting.
        std::lock_guard gate(gateMutex_);
        aborting_ = true;
    }
    gateChanged_.notify_all();
    std::lock_guard lock(mutex_);
    for (auto& w : workers_)
        if (w->thread.joinable()) w->thread.join();
}

HttpClient& HttpClient::Current() { return Engine::Current().Service<HttpClient>(); }

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* abort) {
    if (!HasScheme(request.url, "http") && !HasScheme(request.url, "https"))
        return Fail("only http and https addresses are requested: '" + request.url + "'");
    // libcurl takes a time-out of zero to mean its default rather than an immediate end, so zero
    // is refused here.
    if (request.timeoutMs <= 0) return Fail("a request needs a time-out: " + request.url);
    if (request.method != "GET" && request.method != "POST") return Fail("unsupported method " + request.method);

    std::string loadError;
    const CurlLibrary* lib = CurlLibrary::Get(loadError);
    if (!lib) return Fail(loadError);
    CURL* curl = lib->easyInit();
    if (!curl) return Fail("the HTTP library could not start a transfer");
    Transfer transfer{&request, abort};
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) headers = lib->slistAppend(headers, (name + ": " + value).c_str());
    if (!request.keepAlive) headers = lib->slistAppend(headers, "Connection: close");

    lib->easySetopt(curl, CURLOPT_URL, request.url.c_str());
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect is returned as it stands: a 302 becomes the response's status, which Arrived
    // accepts and Succeeded does not.
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib->easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Transfers run on worker threads, where libcurl must not use signals for its time-outs.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    // An announced length over the cap fails before the body; a headers-only request reads none.
    if (!request.headersOnly)
        lib->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress function only when this option is off, and the abort flag is read
    // there.
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (!request.keepAlive) {
        lib->easySetopt(curl, CURLOPT_FORBID_REUSE, 1L);
        lib->easySetopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    }
    if (request.method == "POST") {
        lib->easySetopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the request must stay unchanged until the
        // transfer ends. The explicit size lets the body contain zero bytes.
        lib->easySetopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        lib->easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (headers) lib->easySetopt(curl, CURLOPT_HTTPHEADER, headers);

    if (request.debugLog) Debug::Log("HTTP " + request.method + " " + request.url);
    const CURLcode code = lib->easyPerform(curl);
    HttpResponse response;
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.tooLarge = transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    // Stopping at the first body byte surfaces as a write error, so that case counts as success
    // when OnBody flagged it. An oversized body gives the same code without the flag and falls to
    // the next branch.
    if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && transfer.stoppedAfterHeaders)) {
        response.transportOk = response.status > 0;
        if (!response.transportOk) response.error = "no status in the reply of " + request.url;
    } else if (response.tooLarge) {
        response.error = "the reply of " + request.url + " is larger than " + std::to_string(request.maxReplyBytes) +
                         " bytes";
    } else {
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        response.error = std::string(lib->easyStrerror(code)) + (errorText[0] ? std::string(": ") + errorText : "");
    }
    // A body cut short by a failure is not handed out.
    if (response.transportOk) response.body = std::move(transfer.body);
    // libcurl does not copy the header list, so it is freed only after the transfer.
    lib->slistFreeAll(headers);
    lib->easyCleanup(curl);

    if (request.debugLog) {
        if (response.transportOk)
            Debug::Log("HTTP " + std::to_string(response.status) + " from " + request.url + " (" +
                       std::to_string(response.body.size()) + " bytes)");
        else
            Debug::Log("HTTP failure for " + request.url + ": " + response.error);
    }
    return response;
}

// Call with mutex_ held. Joins only threads that have set their finished flag, so it hardly
// blocks; the others stay for a later Start or the destructor.
void HttpClient::ReapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if ((*it)->finished.load()) {
            (*it)->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::OpenGateAfterFirstFrame() {
    if (engine_.TimeData().frameCount < 2) return;
    engine_.RemovePhaseHook(gateHook_);
    // Zero tells the destructor that there is no hook left to remove.
    gateHook_ = 0;
    {
        std::lock_guard gate(gateMutex_);
        gateOpen_ = true;
    }
    gateChanged_.notify_all();
}

bool HttpClient::WaitForGate() {
    std::unique_lock gate(gateMutex_);
    // The condition is tested before sleeping, so a worker that starts after the gate opened goes
    // straight through.
    gateChanged_.wait(gate, [this] { return gateOpen_ || aborting_.load(); });
    return !aborting_.load();
}

void HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    // Counted before the exchange starts, so InFlight includes requests still waiting in the
    // queue.
    ++inFlight_;
    // In a repeatable run the queue starts the exchange between frames and waits for it; a run
    // that ends first never starts it, nor loads the library.
    engine_.Queue().Expect([this, request = std::move(request), done = std::move(done)](
                               MainThreadQueue::Ticket ticket) mutable {
        Start(ticket, std::move(request), std::move(done));
    });
}

void HttpClient::Start(std::uint64_t ticket, HttpRequest request, std::function<void(const HttpResponse&)> done) {
    std::lock_guard lock(mutex_);
    ReapFinished();
    auto worker = std::make_unique<Worker>();
    // The Worker is on the heap, so this pointer stays valid when its owner moves into the list.
    Worker* self = worker.get();
    MainThreadQueue* queue = &engine_.Queue();
    self->thread = std::thread([this, self, queue, ticket, request = std::move(request), done = std::move(done)]() mutable {
        HttpResponse response;
        if (WaitForGate()) response = Perform(request, &aborting_);
        std::function<void()> work;
        // When aborting, the work stays empty and the callback is not called.
        if (!aborting_.load()) {
            // The queue outlives this service: the engine drops services before it.
            work = [this, done = std::move(done), response = std::move(response)] {
                // Lowered before the callback, which therefore no longer sees its own request in
                // InFlight.
                --inFlight_;
                if (done) done(response);
            };
        }
        queue->Answer(ticket, std::move(work));  // answered even when dropped: a settling frame waits for it
        // Set last, so that whoever reaps this worker finds nothing left to wait for but the
        // thread's exit.
        self->finished = true;
    });
    workers_.push_back(std::move(worker));
}

}  // namespace engine
