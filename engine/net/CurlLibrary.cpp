#include "engine/net/CurlLibrary.h"

#include <mutex>

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

struct Loaded {
    CurlLibrary api;
    std::string error;  // empty when the library is usable
};

Loaded Load() {
    Loaded loaded;
    std::string& error = loaded.error;
    // The ABI this header describes; Debian ships it as either build of the library.
    static const SharedLibrary library({"libcurl.so.4", "libcurl-gnutls.so.4"}, error);
    if (!library.IsOpen()) {
        error = "the HTTP library could not be loaded: " + error;
        return loaded;
    }
    CurlLibrary& api = loaded.api;
    decltype(&::curl_global_init) globalInit = nullptr;
    const bool bound = library.Bind(globalInit, "curl_global_init", error) &&
                       library.Bind(api.easyInit, "curl_easy_init", error) &&
                       library.Bind(api.easySetopt, "curl_easy_setopt", error) &&
                       library.Bind(api.easyPerform, "curl_easy_perform", error) &&
                       library.Bind(api.easyGetinfo, "curl_easy_getinfo", error) &&
                       library.Bind(api.easyCleanup, "curl_easy_cleanup", error) &&
                       library.Bind(api.easyStrerror, "curl_easy_strerror", error) &&
                       library.Bind(api.slistAppend, "curl_slist_append", error) &&
                       library.Bind(api.slistFreeAll, "curl_slist_free_all", error);
    if (!bound) return loaded;
    if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        error = "the HTTP library did not initialise (" + std::string(api.easyStrerror(code)) + ")";
    return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    error = loaded.error;
    return loaded.error.empty() ? &loaded.api : nullptr;
}

}  // namespace engine
