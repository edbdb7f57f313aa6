#include "engine/analytics/HttpPost.h"

#ifdef __EMSCRIPTEN__

namespace engine::analytics {

// The browser build has no libcurl, and a page may not post to the collector's host anyway:
// events stay in the outbox, as they do offline.
HttpResponse CurlPost(const HttpRequest&) {
    HttpResponse response;
    response.error = "the browser build sends no uploads";
    return response;
}

}  // namespace engine::analytics

#else

// The functions are called through pointers taken from the library (below), so the header's
// type-checking macros, which would stand in for the function names, are not wanted.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>

namespace engine::analytics {

namespace {

// libcurl, opened at the first request rather than when the program starts: it brings a few
// dozen libraries of its own (TLS, Kerberos, LDAP, ...) that would all be loaded and linked
// before the first frame, while the first upload comes well after it, or never.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

template <typename Function>
bool Take(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

// The library with every function found and curl_global_init done, or null (with the reason)
// when it cannot be opened. Opened once; kept open for the program's life.
const CurlLibrary* OpenCurl(std::string& why) {
    static std::once_flag once;
    static CurlLibrary curl;
    static const CurlLibrary* opened = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        void* library = nullptr;
        for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"}) {
            if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) {
                break;
            }
        }
        if (library == nullptr) {
            const char* error = dlerror();
            failure = std::string("libcurl cannot be loaded: ") + (error != nullptr ? error : "not found");
            return;
        }
        const bool complete = Take(library, "curl_global_init", curl.globalInit) &&
                              Take(library, "curl_easy_init", curl.easyInit) &&
                              Take(library, "curl_easy_setopt", curl.easySetopt) &&
                              Take(library, "curl_easy_perform", curl.easyPerform) &&
                              Take(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                              Take(library, "curl_easy_strerror", curl.easyStrerror) &&
                              Take(library, "curl_easy_cleanup", curl.easyCleanup) &&
                              Take(library, "curl_slist_append", curl.slistAppend) &&
                              Take(library, "curl_slist_free_all", curl.slistFreeAll);
        if (!complete) {
            failure = "libcurl lacks a function it should have";
            return;
        }
        curl.globalInit(CURL_GLOBAL_DEFAULT);
        opened = &curl;
    });
    why = failure;
    return opened;
}

size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* request = static_cast<const HttpRequest*>(user);
    return request->shouldAbort && request->shouldAbort() ? 1 : 0;
}

}  // namespace

HttpResponse CurlPost(const HttpRequest& request) {
    HttpResponse response;
    const CurlLibrary* lib = OpenCurl(response.error);
    if (lib == nullptr) {
        return response;
    }
    CURL* curl = lib->easyInit();
    if (curl == nullptr) {
        response.error = "cannot start a request";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers) {
        headers = lib->slistAppend(headers, header.c_str());
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    const auto set = lib->easySetopt;
    set(curl, CURLOPT_URL, request.url.c_str());
    set(curl, CURLOPT_POST, 1L);
    set(curl, CURLOPT_POSTFIELDS, request.body.data());
    set(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(curl, CURLOPT_HTTPHEADER, headers);
    set(curl, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM from a worker thread
    set(curl, CURLOPT_CONNECTTIMEOUT, 5L);
    set(curl, CURLOPT_TIMEOUT, 20L);
    set(curl, CURLOPT_FOLLOWLOCATION, 0L);
    set(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_WRITEFUNCTION, Discard);
    set(curl, CURLOPT_ERRORBUFFER, errorText);
    set(curl, CURLOPT_NOPROGRESS, 0L);
    set(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    set(curl, CURLOPT_XFERINFODATA, const_cast<HttpRequest*>(&request));
    const CURLcode result = lib->easyPerform(curl);
    if (result == CURLE_OK) {
        long status = 0;
        lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    } else {
        response.error = errorText[0] != '\0' ? errorText : lib->easyStrerror(result);
    }
    lib->slistFreeAll(headers);
    lib->easyCleanup(curl);
    return response;
}

}  // namespace engine::analytics

#endif
