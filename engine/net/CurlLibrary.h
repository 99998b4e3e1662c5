#pragma once
// The HTTP library's entry points, loaded on the first request: most runs never go online, and
// linking it would map its thirty-odd dependencies into every start-up.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;

    // The library, loaded and globally initialised once for the process, from any thread. Null,
    // with `error` saying why, when it is not installed or lacks an entry point.
    static const CurlLibrary* Get(std::string& error);
};

}  // namespace engine
