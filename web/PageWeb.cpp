// PageWeb.cpp: fetch, its time-out and size bound, and the answers on the main thread.
#include "web/PageWeb.h"

#include <emscripten.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

web::PageWeb* client = nullptr;  // the page's one client, for the page's answers

// The body is read piece by piece so that an answer over the bound stops as soon as it passes it.
// clang-format off
EM_JS(void, slidewood_fetch, (int id, const char* address, double timeoutMs, double maxBytes), {
    const url = UTF8ToString(address);
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), timeoutMs);
    (Module.slidewoodFetches = Module.slidewoodFetches || {})[id] = controller;
    const answer = (status, bytes, tooLong, error, retryAfter) => {
        clearTimeout(timer);
        delete Module.slidewoodFetches[id];
        const body = bytes.length ? _malloc(bytes.length) : 0;
        if (body) HEAPU8.set(bytes, body);
        const text = allocateUTF8(error);
        _slidewood_web_answer(id, status, body, body ? bytes.length : 0, tooLong ? 1 : 0, text, retryAfter);
        _free(text);
    };
    const read = async response => {
        const retryAfter = Number(response.headers.get("Retry-After")) || 0;
        const reader = response.body.getReader();
        const parts = [];
        let size = 0;
        for (;;) {
            // Each piece is counted before it is kept. With maxBytes 10 and pieces of 6 and 5
            // bytes, size goes 6, then 11, and the second piece is never stored. A body of exactly
            // maxBytes passes.
            const part = await reader.read();
            if (part.done) break;
            size += part.value.length;
            if (size > maxBytes) {
                controller.abort();
                // The return matters: another read after the abort would reject and reach the
                // catch below, giving a second answer for the same id.
                return answer(response.status, new Uint8Array(0), true, "", retryAfter);
            }
            parts.push(part.value);
        }
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
            bytes.set(part, at);
            at += part.length;
        }
        answer(response.status, bytes, false, "", retryAfter);
    };
    fetch(url, {signal: controller.signal, cache: "no-store", credentials: "omit"})
        .then(read)
        .catch(why => answer(0, new Uint8Array(0), false,
                             controller.signal.aborted ? "the request timed out" : String(why), 0));
});
// clang-format on

// clang-format off
EM_JS(void, slidewood_fetch_cancel, (int id), {
    const controller = (Module.slidewoodFetches || {})[id];
    if (controller) {
        // The abort makes a fetch or read still under way reject, so the catch still answers this
        // id, but later. By then Cancel has taken the id out of pending, and Answer drops it.
        delete Module.slidewoodFetches[id];
        controller.abort();
    }
});
// clang-format on

bool HasScheme(const std::string& url, const std::string& scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

bool IsWebAddress(const std::string& url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

constexpr const char* kFileScheme = "file://";

// The path of a file address, its %XX escapes undone.
std::string FilePath(const std::string& url) {
    std::string path;
    for (std::size_t i = std::string(kFileScheme).size(); i < url.size(); ++i) {
        // Both digits must lie inside the address. A stray '%', as in "50%" or "%zz", is kept as
        // it stands.
        if (url[i] == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            path += static_cast<char>(std::strtol(url.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

}  // namespace

// Called from slidewood_fetch. The body changes hands here, so it is freed even when no client is
// left; the error text stays the caller's, which frees it after this returns.
extern "C" EMSCRIPTEN_KEEPALIVE void slidewood_web_answer(int id, double status, unsigned char* body, double size,
                                                          int tooLong, const char* error, double retryAfter) {
    if (client)
        client->OnAnswer(id, long(status), body, std::size_t(size), tooLong != 0, error, long(retryAfter));
    else
        std::free(body);
}

namespace web {

PageWeb::PageWeb(eng::MainThreadQueue& queue) : mainThread(queue) { client = this; }

PageWeb::~PageWeb() {
    // Requests still pending end here without their Done being called.
    for (auto& [id, done] : pending) slidewood_fetch_cancel(id);
    if (client == this) client = nullptr;
}

int PageWeb::Get(const std::string& url, Done done, bool allowFiles) {
    if (allowFiles && HasScheme(url, kFileScheme)) return ReadFile(url, std::move(done));
    // A refused address is answered at once, inside this call, unlike the others, which wait for
    // the queue. Ids start at 1, so the 0 returned never names a request.
    if (!IsWebAddress(url)) {
        if (done) done({false, 0, "", "not an address a page may fetch: " + url});
        return 0;
    }
    const int id = nextId++;
    pending[id] = std::move(done);
    slidewood_fetch(id, url.c_str(), double(totalTimeoutSeconds) * 1000, double(maxBytes));
    return id;
}

int PageWeb::ReadFile(const std::string& url, Done done) {
    const std::string path = FilePath(url);
    WebResponse response;
    std::ifstream in(path, std::ios::binary);
    if (in) response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that can't be opened sets the fail bit without the end-of-file bit. An empty file is
    // a good answer with an empty body.
    if (!in && !in.eof())
        response.error = "cannot read " + path;
    else if (response.body.size() > maxBytes)
        response.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
    else
        response.ok = true;
    if (!response.ok) response.body.clear();
    const int id = nextId++;
    // Files go through pending too, so Cancel works on them until the queue runs; its fetch cancel
    // then finds no controller and does nothing.
    pending[id] = std::move(done);
    Answer(id, std::move(response));
    return id;
}

void PageWeb::Cancel(int id) {
    if (pending.erase(id)) slidewood_fetch_cancel(id);
}

void PageWeb::OnAnswer(int id, long status, unsigned char* body, std::size_t size, bool tooLong, std::string error,
                       long retryAfterSeconds) {
    WebResponse response;
    response.status = status;
    response.body.assign(reinterpret_cast<const char*>(body), size);
    std::free(body);
    response.retryAfterSeconds = retryAfterSeconds;
    // The order decides the message: an overlong body arrives with its real status, perhaps 200,
    // and a time-out with status 0, so both are tested before the status. A 404 fails but keeps
    // its body.
    if (tooLong)
        response.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
    else if (!error.empty())
        response.error = std::move(error);
    else if (status < 200 || status > 299)
        response.error = "the server answered " + std::to_string(status);
    else
        response.ok = true;
    Answer(id, std::move(response));
}

void PageWeb::Answer(int id, WebResponse response) {
    // Between frames, as the desktop's answers come: a request cancelled before then is never answered.
    mainThread.Post(life.Guard([this, id, response = std::move(response)] {
        auto it = pending.find(id);
        if (it == pending.end()) return;
        // The entry is gone before the call, so done may itself call Get or Cancel without
        // disturbing this iterator.
        Done done = std::move(it->second);
        pending.erase(it);
        if (done) done(response);
    }));
}

}  // namespace web
