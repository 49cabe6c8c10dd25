// WebClient.cpp: curl's multi interface, driven from the frame loop; the library loaded at the first request.
#include "desktop/WebClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace desktop {

namespace {

// curl and the TLS stack under it are a tenth of the libraries the game would load at start, for requests that
// most runs never make: the library is opened when the first address is fetched, and its set-up done once.
struct Curl {
    void* library = nullptr;
    CURLcode (*global_init)(long);
    void (*global_cleanup)();
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    // Variadic, so no argument is converted to the type an option expects: numbers have to be
    // passed as long (1L, not 1), or curl reads them wrongly.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);

    Curl() {
        library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        bool found = true;
        // Takes the pointer type from the field it fills. One missing name leaves found false for
        // good, whatever is bound after it.
        auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            found = found && function;
        };
        bind(global_init, "curl_global_init");
        bind(global_cleanup, "curl_global_cleanup");
        bind(multi_init, "curl_multi_init");
        bind(multi_cleanup, "curl_multi_cleanup");
        bind(multi_add_handle, "curl_multi_add_handle");
        bind(multi_remove_handle, "curl_multi_remove_handle");
        bind(multi_perform, "curl_multi_perform");
        bind(multi_info_read, "curl_multi_info_read");
        bind(easy_init, "curl_easy_init");
        bind(easy_cleanup, "curl_easy_cleanup");
        bind(easy_setopt, "curl_easy_setopt");
        bind(easy_getinfo, "curl_easy_getinfo");
        bind(easy_strerror, "curl_easy_strerror");
        // The order matters: global_init is called only when every name was bound, as it could
        // itself be the null one. Either failure resets library, which is what Library() tests.
        if (!found || global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            dlclose(library);
            library = nullptr;
        }
    }
    ~Curl() {
        if (library) global_cleanup();  // the library stays mapped: handles of other objects may outlive this
    }
};

// Null when the library is not on this computer: every request then fails with a reason.
const Curl* Library() {
    // Built on the first call and kept, so a failed load is not tried again.
    static Curl curl;
    return curl.library ? &curl : nullptr;
}

bool HasScheme(const std::string& url, const char* scheme) {
    std::string prefix = std::string(scheme) + "://";
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

WebClient::WebClient() = default;

WebClient::~WebClient() {
    if (!multi) return;
    // multi is created only through a loaded library, so Library() cannot be null here. Each
    // transfer leaves the multi handle before either is freed; requests still pending end without
    // their done being run.
    const Curl& curl = *Library();
    for (auto& [id, request] : requests) {
        curl.multi_remove_handle(multi, request.handle);
        curl.easy_cleanup(request.handle);
    }
    curl.multi_cleanup(multi);
}

std::size_t WebClient::Receive(char* data, std::size_t size, std::size_t count, void* target) {
    auto& request = *static_cast<Request*>(target);
    std::size_t bytes = size * count;
    // Checked before appending, so the body never passes the limit: with a limit of 100 and 90
    // bytes held, a piece of 20 is dropped whole. The flag lets Finish tell this stop from other
    // write errors.
    if (request.response.body.size() + bytes > request.maxBytes) {
        request.tooLong = true;
        return 0;  // stops the transfer
    }
    request.response.body.append(data, bytes);
    return bytes;
}

int WebClient::Get(const std::string& url, Done done, bool allowFiles) {
    // Zero for both bounds means the client's own.
    return GetBounded(url, std::move(done), allowFiles, 0, 0);
}

int WebClient::GetBounded(const std::string& url, Done done, bool allowFiles, std::size_t bytes, long seconds) {
    bool web = HasScheme(url, "http") || HasScheme(url, "https");
    if (!web && !(allowFiles && HasScheme(url, "file"))) {
        if (done) done({false, 0, "", "not an address that may be fetched: " + url});
        // Ids start at 1, so 0 marks a request that never began, and Cancel(0) finds nothing. The
        // answer has already run by the time the caller sees it.
        return 0;
    }
    const Curl* library = Library();
    if (library && !multi) multi = library->multi_init();
    // Without the library multi stays null, so this short-circuits before library is used.
    CURL* handle = multi ? library->easy_init() : nullptr;
    if (!handle) {
        if (done) done({false, 0, "", "web requests are unavailable"});
        return 0;
    }
    int id = nextId++;
    Request& request = requests[id];  // a map keeps its elements in place: curl may hold their address
    request.handle = handle;
    request.done = std::move(done);
    // A caller can only tighten the limit: with the default of 33554432 bytes, asking for 1024
    // gives 1024, while asking for twice the default still gives the default.
    request.maxBytes = bytes > 0 ? std::min(bytes, maxBytes) : maxBytes;
    const Curl& curl = *library;
    curl.easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, allowFiles && !web ? "file" : "http,https");
    // Set apart from the first address's protocols, so that a redirect cannot lead to a file even
    // when files are allowed.
    curl.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    // Keeps curl from using signals for its time-outs, which would reach the whole process.
    curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    // With the default of 20 seconds, 5 gives 5, while 60 and 0 both give 20.
    curl.easy_setopt(handle, CURLOPT_TIMEOUT,
                     seconds > 0 ? std::min(seconds, totalTimeoutSeconds) : totalTimeoutSeconds);
    curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WebClient::Receive);
    curl.easy_setopt(handle, CURLOPT_WRITEDATA, &request);
    curl.easy_setopt(handle, CURLOPT_ERRORBUFFER, request.errorText);
    curl.easy_setopt(handle, CURLOPT_USERAGENT, "Slidewood");
    // The id itself travels in the pointer's bits and is never dereferenced; Poll turns it back
    // into a number. An id whose request has gone is simply not found, where an address would
    // dangle.
    curl.easy_setopt(handle, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::intptr_t>(id)));
    // This only queues the transfer; it advances in Poll, and so done runs from there.
    curl.multi_add_handle(multi, handle);
    return id;
}

void WebClient::Cancel(int id) {
    auto it = requests.find(id);
    // Unknown, finished and already cancelled ids are ignored. For a live one, done is dropped
    // without being called.
    if (it == requests.end()) return;
    const Curl& curl = *Library();
    curl.multi_remove_handle(multi, it->second.handle);
    curl.easy_cleanup(it->second.handle);
    requests.erase(it);
}

void WebClient::Finish(int id, int code) {
    auto it = requests.find(id);
    // An answer run earlier in the same Poll may have cancelled this request; ids are counted
    // upwards, so the number cannot mean a newer one.
    if (it == requests.end()) return;
    // Taken out of the map before done runs, so the answer may start requests or cancel any id,
    // its own included, without touching this one. The move copies errorText along.
    Request request = std::move(it->second);
    requests.erase(it);
    WebResponse& response = request.response;
    const Curl& curl = *Library();
    // The handle's details have to be read before easy_cleanup frees it.
    curl.easy_getinfo(request.handle, CURLINFO_RESPONSE_CODE, &response.status);
    curl_off_t retryAfter = 0;
    if (curl.easy_getinfo(request.handle, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
        response.retryAfterSeconds = static_cast<long>(retryAfter);
    curl.multi_remove_handle(multi, request.handle);
    curl.easy_cleanup(request.handle);
    // Tested first, because curl reports the stopped transfer as a mere write error, which would
    // hide the real reason.
    if (request.tooLong) {
        response.error = "the answer is longer than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // The buffer holds the more exact message but may be empty; curl's general text for the
        // code then stands in.
        response.error = request.errorText[0] ? request.errorText : curl.easy_strerror(static_cast<CURLcode>(code));
    } else if (response.status != 0 && (response.status < 200 || response.status > 299)) {
        // A 404 page is a complete answer to curl; to the game it is no answer.
        response.error = "the server answered " + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    // A failed response still carries whatever body arrived, such as a 404's page, so done has to
    // look at ok rather than at the body.
    if (request.done) request.done(response);
}

void WebClient::Poll() {
    if (!multi || requests.empty()) return;
    const Curl& curl = *Library();
    int running = 0;
    curl.multi_perform(multi, &running);
    std::vector<std::pair<int, int>> ended;
    int left = 0;
    // A message belongs to curl and does not outlast its handle's removal, which Finish performs.
    // Hence the id and result are copied out here first.
    while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* tag = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        ended.push_back({static_cast<int>(reinterpret_cast<std::intptr_t>(tag)), message->data.result});
    }
    // Answers run after the reading, since one may start or cancel requests.
    for (auto [id, code] : ended) Finish(id, code);
}

}  // namespace desktop
