/*
 * Fills a table of libcurl function pointers from a shared library opened at run time. Get passes
 * OpenOnce the candidate names and a lambda that binds each entry point, then runs libcurl's
 * global set-up, so requests start from an initialised library.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    // The ABI this header describes; Debian ships it as either build of the library.
    return OpenOnce<CurlLibrary>(
        {"libcurl.so.4", "libcurl-gnutls.so.4"}, "the HTTP library",
        [](const SharedLibrary& library, CurlLibrary& api, std::string& why) {
            // Kept local because it is called just once, here, and callers of the table have no
            // use for it.
            decltype(&::curl_global_init) globalInit = nullptr;
            const bool bound = library.Bind(globalInit, "curl_global_init", why) &&
                               library.Bind(api.easyInit, "curl_easy_init", why) &&
                               library.Bind(api.easySetopt, "curl_easy_setopt", why) &&
                               library.Bind(api.easyPerform, "curl_easy_perform", why) &&
                               library.Bind(api.easyGetinfo, "curl_easy_getinfo", why) &&
                               library.Bind(api.easyCleanup, "curl_easy_cleanup", why) &&
                               library.Bind(api.easyStrerror, "curl_easy_strerror", why) &&
                               library.Bind(api.slistAppend, "curl_slist_append", why) &&
                               library.Bind(api.slistFreeAll, "curl_slist_free_all", why);
            if (!bound) return false;
            // Runs after the binding succeeds, since both this call and the error text below go
            // through pointers bound above.
            if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
                why = "the HTTP library did not initialise (" + std::string(api.easyStrerror(code)) + ")";
                return false;
            }
            return true;
        },
        error);
}

}  // namespace engine
