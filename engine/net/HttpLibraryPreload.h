#pragma once
// Opens the HTTP library on a thread of its own, for a run sure to send a request: its first exchange
// then finds the library loaded, or waits only for the rest of the load, instead of loading it then.
// The load is the one every request shares, so a failure is reported by the requests, not here.
// Ending the preload waits for the load to end, so make one only when a request will follow.
#include <thread>

namespace engine {

class HttpLibraryPreload {
public:
    HttpLibraryPreload();
    ~HttpLibraryPreload();
    HttpLibraryPreload(const HttpLibraryPreload&) = delete;
    HttpLibraryPreload& operator=(const HttpLibraryPreload&) = delete;

private:
    std::thread loader_;
};

}  // namespace engine
