// WorkerThreadTest.cpp: a worker runs its jobs in order on a thread of its own, lets the thread go once it has
// waited without work and starts again with the next job, and its end finishes the job running and drops the rest.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "backends/WorkerThread.h"

namespace {

using namespace std::chrono_literals;

// Polls `done` for up to 10 s: what is waited for here comes within milliseconds on any machine.
template <class Done>
bool Eventually(Done done) {
    for (int i = 0; i < 1000 && !done(); ++i) std::this_thread::sleep_for(10ms);
    return done();
}

TEST(WorkerThread, RunsJobsInOrderEndsWhenIdleAndStartsAgainWithTheNextJob) {
    std::atomic<int> ends{0};
    desktop::WorkerThread worker([&ends] { ++ends; }, 20ms);
    EXPECT_FALSE(worker.IsRunning()) << "a thread before any job";

    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::promise<void> last;
    for (int k = 0; k < 5; ++k)
        worker.Post([&, k] {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(k);
            threads.push_back(std::this_thread::get_id());
            if (k == 4) last.set_value();
        });
    ASSERT_EQ(last.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (std::thread::id id : threads) EXPECT_NE(id, std::this_thread::get_id());

    ASSERT_TRUE(Eventually([&] { return !worker.IsRunning(); })) << "the idle thread never ended";
    ASSERT_TRUE(Eventually([&] { return ends == 1; }));

    std::promise<std::thread::id> again;
    worker.Post([&again] { again.set_value(std::this_thread::get_id()); });
    auto answer = again.get_future();
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready) << "a job after the thread ended never ran";
    EXPECT_NE(answer.get(), std::this_thread::get_id());
    ASSERT_TRUE(Eventually([&] { return ends == 2; })) << "the second thread's end ran no clean-up";
}

TEST(WorkerThread, ItsEndFinishesTheRunningJobAndDropsTheWaitingOnes) {
    std::atomic<int> finished{0};
    std::atomic<bool> isStarted{false};
    {
        desktop::WorkerThread worker;
        worker.Post([&] {
            isStarted = true;
            std::this_thread::sleep_for(50ms);
            ++finished;
        });
        for (int k = 0; k < 3; ++k) worker.Post([&] { finished += 10; });
        ASSERT_TRUE(Eventually([&] { return isStarted.load(); }));
    }
    EXPECT_EQ(finished, 1);
}

}  // namespace
