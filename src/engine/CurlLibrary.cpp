// The libcurl functions the web client (Http.cpp) uses, loaded with the library the first time
// one is called instead of with the program. Most runs never send a request (the headless game,
// the tests, the tools), and linking libcurl would make each of them load it and the TLS,
// Kerberos, LDAP and SSH libraries it pulls in: about a fifth of the dynamic loader's work at
// start-up. When the library cannot be loaded, curl_global_init fails, the log says why, and every
// request fails at once with "the web client could not start".
//
// They keep the names and signatures of curl.h, so Http.cpp reads as ordinary libcurl code.
#include <curl/curl.h>

#include <cstdarg>
#include <string>

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

namespace {

constexpr const char* kCurlLibrary = "libcurl.so.4";

engine::SharedLibrary& Library() {
    static engine::SharedLibrary library(kCurlLibrary,
                                         [](const std::string& why) { engine::Log::Error("http: " + why); });
    return library;
}

// The library's function `name`, or null (the log says why).
template <class F>
F* Symbol(const char* name) {
    return Library().Function<F>(name);
}

// An option's value, whatever its type, as the one word libcurl reads it from: a long, a
// curl_off_t, an object, blob or function pointer. Each is passed on as what it was.
struct OptionValue {
    enum Kind { Long, OffT, Pointer, Function } kind = Long;
    long asLong = 0;
    curl_off_t asOffT = 0;
    void* asPointer = nullptr;
    void (*asFunction)() = nullptr;
};

OptionValue ReadOption(CURLoption option, va_list& args) {
    OptionValue v;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        v.kind = OptionValue::Long;
        v.asLong = va_arg(args, long);
    } else if (option >= CURLOPTTYPE_FUNCTIONPOINT && option < CURLOPTTYPE_OFF_T) {
        v.kind = OptionValue::Function;
        v.asFunction = va_arg(args, void (*)());
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        v.kind = OptionValue::OffT;
        v.asOffT = va_arg(args, curl_off_t);
    } else {
        v.kind = OptionValue::Pointer;
        v.asPointer = va_arg(args, void*);
    }
    return v;
}

#define MR_CURL_FUNCTION(name) static auto* const fn = Symbol<decltype(::name)>(#name)

}  // namespace

// libcurl's own signatures end their named parameters with an enum (CURLoption, CURLINFO), which
// clang warns about for va_start; the enums are int-sized, and libcurl reads them the same way.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// curl.h wraps curl_easy_setopt and curl_easy_getinfo in type-checking macros under GCC.
#undef curl_easy_setopt
#undef curl_easy_getinfo

extern "C" {

CURLcode curl_global_init(long flags) {
    MR_CURL_FUNCTION(curl_global_init);
    return fn ? fn(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup(void) {
    MR_CURL_FUNCTION(curl_global_cleanup);
    if (fn) fn();
}

CURL* curl_easy_init(void) {
    MR_CURL_FUNCTION(curl_easy_init);
    return fn ? fn() : nullptr;
}

void curl_easy_cleanup(CURL* curl) {
    MR_CURL_FUNCTION(curl_easy_cleanup);
    if (fn) fn(curl);
}

CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    MR_CURL_FUNCTION(curl_easy_setopt);
    if (!fn) return CURLE_FAILED_INIT;
    // The option's number says the type of its value, as libcurl itself reads it: a long, an
    // object pointer, a function pointer, a curl_off_t, or a blob's pointer.
    va_list args;
    va_start(args, option);
    const OptionValue v = ReadOption(option, args);
    va_end(args);
    switch (v.kind) {
        case OptionValue::Long:
            return fn(curl, option, v.asLong);
        case OptionValue::OffT:
            return fn(curl, option, v.asOffT);
        case OptionValue::Function:
            return fn(curl, option, v.asFunction);
        case OptionValue::Pointer:
            break;
    }
    return fn(curl, option, v.asPointer);
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    MR_CURL_FUNCTION(curl_easy_getinfo);
    if (!fn) return CURLE_FAILED_INIT;
    // Every piece of information is written through a pointer.
    va_list args;
    va_start(args, info);
    void* out = va_arg(args, void*);
    va_end(args);
    return fn(curl, info, out);
}

const char* curl_easy_strerror(CURLcode code) {
    MR_CURL_FUNCTION(curl_easy_strerror);
    return fn ? fn(code) : "the web client's library is not loaded";
}

void curl_free(void* p) {
    MR_CURL_FUNCTION(curl_free);
    if (fn) fn(p);
}

curl_slist* curl_slist_append(curl_slist* list, const char* data) {
    MR_CURL_FUNCTION(curl_slist_append);
    return fn ? fn(list, data) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    MR_CURL_FUNCTION(curl_slist_free_all);
    if (fn) fn(list);
}

CURLM* curl_multi_init(void) {
    MR_CURL_FUNCTION(curl_multi_init);
    return fn ? fn() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    MR_CURL_FUNCTION(curl_multi_cleanup);
    return fn ? fn(multi) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
    MR_CURL_FUNCTION(curl_multi_add_handle);
    return fn ? fn(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
    MR_CURL_FUNCTION(curl_multi_remove_handle);
    return fn ? fn(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    MR_CURL_FUNCTION(curl_multi_perform);
    return fn ? fn(multi, running) : CURLM_INTERNAL_ERROR;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
    MR_CURL_FUNCTION(curl_multi_info_read);
    if (fn) return fn(multi, queued);
    if (queued) *queued = 0;
    return nullptr;
}

CURLU* curl_url(void) {
    MR_CURL_FUNCTION(curl_url);
    return fn ? fn() : nullptr;
}

void curl_url_cleanup(CURLU* url) {
    MR_CURL_FUNCTION(curl_url_cleanup);
    if (fn) fn(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart what, const char* part, unsigned int flags) {
    MR_CURL_FUNCTION(curl_url_set);
    return fn ? fn(url, what, part, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_get(CURLU* url, CURLUPart what, char** part, unsigned int flags) {
    MR_CURL_FUNCTION(curl_url_get);
    return fn ? fn(url, what, part, flags) : CURLUE_OUT_OF_MEMORY;
}

}  // extern "C"
