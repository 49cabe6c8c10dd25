// SystemNameLookup.cpp: look-ups on their own threads, their answers posted to the main thread while the
// service lives.
#include "desktop/SystemNameLookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace desktop {

struct SystemNameLookup::Mailbox {
    std::mutex mutex;
    eng::MainThreadQueue* mainThread = nullptr;  // cleared when the service goes
    int running = 0;
};

namespace {

LookupAnswer LookUp(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int code = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (found) freeaddrinfo(found);
    if (code == 0) return {true, ""};
    return {false, code == EAI_SYSTEM ? std::string("system error looking up ") + host : gai_strerror(code)};
}

}  // namespace

SystemNameLookup::SystemNameLookup(eng::MainThreadQueue& mainThread) : mailbox(std::make_shared<Mailbox>()) {
    mailbox->mainThread = &mainThread;
}

SystemNameLookup::~SystemNameLookup() {
    std::lock_guard<std::mutex> lock(mailbox->mutex);
    mailbox->mainThread = nullptr;
}

void SystemNameLookup::Resolve(const std::string& host, Done done) {
    std::unique_lock<std::mutex> lock(mailbox->mutex);
    if (mailbox->running >= kMaxRunning) {
        mailbox->mainThread->Post([done = std::move(done)] { done({false, "too many look-ups are still running"}); });
        return;
    }
    ++mailbox->running;
    lock.unlock();
    try {
        std::thread([box = mailbox, host, done]() mutable {
            const LookupAnswer answer = LookUp(host);
            std::lock_guard<std::mutex> lock(box->mutex);
            --box->running;
            if (box->mainThread) box->mainThread->Post([done = std::move(done), answer] { done(answer); });
        }).detach();
    } catch (const std::system_error& failure) {
        lock.lock();
        --mailbox->running;
        mailbox->mainThread->Post([done = std::move(done), why = std::string(failure.what())] {
            done({false, "cannot start a look-up: " + why});
        });
    }
}

}  // namespace desktop
