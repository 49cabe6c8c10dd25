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

    // Posts the answer unless the service is gone. Run on the main thread, where the service is destroyed, the
    // answer is dropped too if the service went while it waited. The caller holds `mutex`.
    static void Post(const std::shared_ptr<Mailbox>& box, NameLookup::Done done, LookupAnswer answer) {
        if (!box->mainThread) return;
        box->mainThread->Post([box, done = std::move(done), answer = std::move(answer)] {
            bool isOpen = false;
            {
                std::lock_guard<std::mutex> lock(box->mutex);
                isOpen = box->mainThread != nullptr;
            }
            if (isOpen) done(answer);
        });
    }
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
    std::lock_guard<std::mutex> lock(mailbox->mutex);
    if (mailbox->running >= kMaxRunning) {
        Mailbox::Post(mailbox, std::move(done), {false, "too many look-ups are still running"});
        return;
    }
    try {
        std::thread([box = mailbox, host, done]() {
            const LookupAnswer answer = LookUp(host);
            std::lock_guard<std::mutex> lock(box->mutex);
            --box->running;
            Mailbox::Post(box, done, answer);
        }).detach();
        ++mailbox->running;
    } catch (const std::system_error& failure) {
        Mailbox::Post(mailbox, std::move(done), {false, std::string("cannot start a look-up: ") + failure.what()});
    }
}

}  // namespace desktop
