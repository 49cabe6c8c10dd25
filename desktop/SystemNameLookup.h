// SystemNameLookup.h: the system's host-name look-up (getaddrinfo), each on a thread of its own so that a slow
// name server never holds a frame; the answer is posted to the main thread.
#pragma once

#include <memory>

#include "engine/MainThreadQueue.h"
#include "platform/NameLookup.h"

namespace desktop {

// getaddrinfo cannot be interrupted, so a look-up runs on a detached thread that holds only a shared mailbox:
// once the service is gone its late answers go nowhere. At most kMaxRunning look-ups run at once; one asked for
// beyond that fails at once rather than piling threads up behind a dead name server.
class SystemNameLookup : public NameLookup {
public:
    explicit SystemNameLookup(eng::MainThreadQueue& mainThread);
    ~SystemNameLookup() override;
    SystemNameLookup(const SystemNameLookup&) = delete;
    SystemNameLookup& operator=(const SystemNameLookup&) = delete;

    static constexpr int kMaxRunning = 4;

    void Resolve(const std::string& host, Done done) override;

    struct Mailbox;

private:
    std::shared_ptr<Mailbox> mailbox;
};

}  // namespace desktop
