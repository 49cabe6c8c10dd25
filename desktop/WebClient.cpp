// WebClient.cpp: curl's multi interface, driven from the frame loop.
#include "desktop/WebClient.h"

#include <curl/curl.h>

#include <vector>

namespace desktop {

namespace {

// curl's global set-up, once for the process, before any handle.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

bool HasScheme(const std::string& url, const char* scheme) {
    std::string prefix = std::string(scheme) + "://";
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

WebClient::WebClient() {
    static CurlLibrary library;
    multi = curl_multi_init();
}

WebClient::~WebClient() {
    for (auto& [id, request] : requests) {
        curl_multi_remove_handle(multi, request.handle);
        curl_easy_cleanup(request.handle);
    }
    curl_multi_cleanup(multi);
}

std::size_t WebClient::Receive(char* data, std::size_t size, std::size_t count, void* target) {
    auto& request = *static_cast<Request*>(target);
    std::size_t bytes = size * count;
    if (request.response.body.size() + bytes > request.maxBytes) {
        request.tooLong = true;
        return 0;  // stops the transfer
    }
    request.response.body.append(data, bytes);
    return bytes;
}

int WebClient::Get(const std::string& url, Done done, bool allowFiles) {
    bool web = HasScheme(url, "http") || HasScheme(url, "https");
    if (!web && !(allowFiles && HasScheme(url, "file"))) {
        if (done) done({false, 0, "", "not an address that may be fetched: " + url});
        return 0;
    }
    CURL* handle = multi ? curl_easy_init() : nullptr;
    if (!handle) {
        if (done) done({false, 0, "", "web requests are unavailable"});
        return 0;
    }
    int id = nextId++;
    Request& request = requests[id];  // a map keeps its elements in place: curl may hold their address
    request.handle = handle;
    request.done = std::move(done);
    request.maxBytes = maxBytes;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, allowFiles && !web ? "file" : "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, totalTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WebClient::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, request.errorText);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Slidewood");
    curl_easy_setopt(handle, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::intptr_t>(id)));
    curl_multi_add_handle(multi, handle);
    return id;
}

void WebClient::Cancel(int id) {
    auto it = requests.find(id);
    if (it == requests.end()) return;
    curl_multi_remove_handle(multi, it->second.handle);
    curl_easy_cleanup(it->second.handle);
    requests.erase(it);
}

void WebClient::Finish(int id, int code) {
    auto it = requests.find(id);
    if (it == requests.end()) return;
    Request request = std::move(it->second);
    requests.erase(it);
    WebResponse& response = request.response;
    curl_easy_getinfo(request.handle, CURLINFO_RESPONSE_CODE, &response.status);
    curl_off_t retryAfter = 0;
    if (curl_easy_getinfo(request.handle, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
        response.retryAfterSeconds = static_cast<long>(retryAfter);
    curl_multi_remove_handle(multi, request.handle);
    curl_easy_cleanup(request.handle);
    if (request.tooLong) {
        response.error = "the answer is longer than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = request.errorText[0] ? request.errorText : curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (response.status != 0 && (response.status < 200 || response.status > 299)) {
        // A 404 page is a complete answer to curl; to the game it is no answer.
        response.error = "the server answered " + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    if (request.done) request.done(response);
}

void WebClient::Poll() {
    if (!multi || requests.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<std::pair<int, int>> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* tag = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        ended.push_back({static_cast<int>(reinterpret_cast<std::intptr_t>(tag)), message->data.result});
    }
    // Answers run after the reading, since one may start or cancel requests.
    for (auto [id, code] : ended) Finish(id, code);
}

}  // namespace desktop
